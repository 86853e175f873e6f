/*
 * Builds short melodies sample by sample: Melody runs through the frequencies, has a voice work
 * out each sample and gives the finished buffer to MakeSound.
 */
#include "app/feedback/tones.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace Vusk::UI {
namespace {

constexpr int SampleRate = 24000;

/// One sample of a note, from the phase of its fundamental and the seconds since it began.
using Voice = double (*)(double phase, double age, double noteSeconds);

double FadingSine(double phase, double age, double noteSeconds) {
  return 0.15 * std::sin(phase) * (1 - age / noteSeconds);
}

double Bell(double phase, double age, double noteSeconds) {
  // The attack climbs over 0.006 seconds, or 144 samples, so each note starts from silence.
  const double attack = std::min(1.0, age / 0.006);
  const double decay = std::pow(1 - age / noteSeconds, 1.3);
  return 0.13 * attack * decay * (std::sin(phase) + 0.2 * std::sin(2 * phase));
}

Sound Melody(const char* name, std::initializer_list<double> frequencies, double noteSeconds, Voice voice) {
  // A victory note of 0.14 seconds makes 3360 samples, and the three notes together 10080, or 0.42
  // seconds.
  const long noteSamples = std::lround(noteSeconds * SampleRate);
  std::vector<float> samples;
  for (const double frequency : frequencies) {
    for (long index = 0; index < noteSamples; ++index) {
      // Time runs on across the notes while age starts again with each, so the envelope restarts
      // but the phase is counted from the start of the melody.
      const double time = static_cast<double>(samples.size()) / SampleRate;
      const double age = static_cast<double>(index) / SampleRate;
      samples.push_back(static_cast<float>(voice(2 * std::numbers::pi * frequency * time, age, noteSeconds)));
    }
  }
  return MakeSound(name, SampleRate, std::move(samples));
}

}  // namespace

Sound Tone(bool win) {
  return win ? Melody("Victory", {523.25, 659.25, 783.99}, 0.14, FadingSine) : Melody("Tap", {360}, 0.12, FadingSine);
}

Sound StartJingle() {
  return Melody("Level start", {392.00, 587.33, 783.99, 1174.66}, 0.08, Bell);
}

}  // namespace Vusk::UI
