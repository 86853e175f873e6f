#include "authoring/sound/synthesis.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Vusk::Authoring {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr double TargetLoudness = 0.16;
constexpr std::size_t LoudnessWindow = SampleRate / 10;
constexpr double DecayRate = 3.0;
constexpr double BandDamping = 0.35;

struct Partial {
  double ratio;
  double gain;
  /// How much sooner than the fundamental it fades.
  double damping;
};

std::vector<Partial> PartialsOf(Timbre timbre) {
  switch (timbre) {
    case Timbre::Wood:
      return {{1, 1, 0}, {2, 0.2, 4}, {3.9, 0.3, 10}};
    case Timbre::Bell:
      return {{1, 1, 0}, {1.004, 0.25, 0}, {2, 0.3, 2}, {2.76, 0.16, 4}, {5.4, 0.05, 9}};
    case Timbre::Horn:
      return {{1, 1, 0}, {2, 0.55, 0.5}, {3, 0.35, 1}, {4, 0.16, 2}, {5, 0.07, 3}};
    case Timbre::Pure:
      break;
  }
  return {{1, 1, 0}};
}

std::size_t SampleCount(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

/// Zero at both ends and smooth between, so that no voice starts or stops with a click.
double Amplitude(const Envelope& envelope, double seconds) {
  if (seconds < envelope.attack) {
    return (1 - std::cos(Pi * seconds / envelope.attack)) / 2;
  }
  const double decayed = (seconds - envelope.attack) / (envelope.length - envelope.attack);
  return std::exp(-DecayRate * decayed) * (1 + std::cos(Pi * decayed)) / 2;
}

/// Adds a voice whose wave is asked for one sample after another, given its progress from 0 to 1.
void Mix(Samples& mix, const Envelope& envelope, double gain, auto wave) {
  const std::size_t first = SampleCount(envelope.start);
  const std::size_t count = SampleCount(envelope.length);
  mix.resize(std::max(mix.size(), first + count));
  for (std::size_t index = 0; index < count; ++index) {
    const double seconds = static_cast<double>(index) / SampleRate;
    mix[first + index] += gain * Amplitude(envelope, seconds) * wave(seconds / envelope.length);
  }
}

void MixTone(Samples& mix, const Tone& tone) {
  for (const Partial& partial : PartialsOf(tone.timbre)) {
    double phase = 0;
    Mix(mix, tone.envelope, tone.gain * partial.gain, [&](double progress) {
      phase += 2 * Pi * tone.hertz * partial.ratio * std::pow(tone.glide, progress) / SampleRate;
      return std::sin(phase) * std::exp(-partial.damping * progress);
    });
  }
}

/// White noise through a resonant low-pass filter. The seed is fixed so that every build sounds the same.
void MixNoise(Samples& mix, const Noise& noise) {
  std::mt19937 random;
  double low = 0;
  double band = 0;
  Mix(mix, noise.envelope, noise.gain, [&](double progress) {
    const double white = 2.0 * static_cast<double>(random()) / std::mt19937::max() - 1;
    const double centre = noise.fromHertz * std::pow(noise.toHertz / noise.fromHertz, progress);
    const double tuning = 2 * std::sin(Pi * centre / SampleRate);
    low += tuning * band;
    band += tuning * (white - low - BandDamping * band);
    return low;
  });
}

/// The root mean square of the loudest window.
double Loudness(const Samples& samples) {
  double energy = 0;
  double loudest = 0;
  for (std::size_t index = 0; index < samples.size(); ++index) {
    const double leaving = index < LoudnessWindow ? 0 : samples[index - LoudnessWindow];
    energy += samples[index] * samples[index] - leaving * leaving;
    loudest = std::max(loudest, energy);
  }
  return std::sqrt(loudest / LoudnessWindow);
}

}  // namespace

Samples Synthesise(const Sound& sound) {
  Samples mix;
  for (const Tone& tone : sound.tones) {
    MixTone(mix, tone);
  }
  for (const Noise& noise : sound.noises) {
    MixNoise(mix, noise);
  }
  if (const double loudness = Loudness(mix); loudness > 0) {
    for (double& sample : mix) {
      sample *= TargetLoudness / loudness;
    }
  }
  return mix;
}

}  // namespace Vusk::Authoring
