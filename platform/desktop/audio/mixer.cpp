/*
 * Sums voices into the output buffer, each read from its own fractional position. Fill skips held
 * voices, which keep their place and go on from there when released, and drops the ended ones
 * last.
 */
#include "platform/desktop/audio/mixer.hpp"

#include <algorithm>
#include <cmath>

namespace Vusk {

namespace {

/// Past this the oldest sound gives way, which also bounds the list when a device stops asking for samples.
constexpr std::size_t MaxVoices = 32;

}  // namespace

void Mixer::Play(Sound sound, float volume) {
  if (!sound || sound->sampleRate <= 0) {
    return;
  }
  // The front is the oldest voice, held or not, since new ones go to the back.
  if (voices.size() == MaxVoices) {
    voices.erase(voices.begin());
  }
  voices.push_back({.sound = std::move(sound), .volume = volume});
}

void Mixer::SetHeld(bool held) {
  for (Voice& voice : voices) {
    voice.held = held;
  }
}

bool Mixer::IsPlaying() const {
  // An empty list counts as all held, so it gives false.
  return !std::ranges::all_of(voices, &Voice::held);
}

void Mixer::Fill(std::span<float> output) {
  std::ranges::fill(output, 0.0F);
  for (Voice& voice : voices) {
    if (!voice.held) {
      voice.AddTo(output);
    }
  }
  // Clamped only once all voices are in, so that loud sounds can still cancel out.
  for (float& sample : output) {
    sample = std::clamp(sample, -1.0F, 1.0F);
  }
  std::erase_if(voices, [](const Voice& voice) { return voice.Ended(); });
}

void Mixer::Voice::AddTo(std::span<float> output) {
  const std::vector<float>& samples = sound->samples;
  // A 24000 Hz clip steps by 0.5: at position 1.5 it gives the mean of samples 1 and 2. The last
  // sample blends towards 0.
  const double step = static_cast<double>(sound->sampleRate) / SampleRate;
  for (std::size_t at = 0; at < output.size() && !Ended(); ++at, position += step) {
    const auto index = static_cast<std::size_t>(position);
    const float next = index + 1 < samples.size() ? samples[index + 1] : 0;
    output[at] += volume * std::lerp(samples[index], next, static_cast<float>(position - std::floor(position)));
  }
}

}  // namespace Vusk
