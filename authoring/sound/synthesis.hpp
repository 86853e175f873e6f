// A small additive synthesiser: a sound is a few tones and gusts of filtered noise, mixed to a set loudness.
#pragma once

#include <vector>

namespace Vusk::Authoring {

inline constexpr int SampleRate = 24000;

/// Mono samples from -1 to 1.
using Samples = std::vector<double>;

/// When a voice sounds, in seconds: it swells for `attack` and dies away to silence over the rest of `length`.
struct Envelope {
  double start = 0;
  double length = 0;
  double attack = 0.004;
};

enum class Timbre { Pure, Wood, Bell, Horn };

struct Tone {
  Envelope envelope;
  Timbre timbre = Timbre::Pure;
  double hertz = 0;
  double gain = 1;
  /// The pitch at the end, as a multiple of the pitch at the start.
  double glide = 1;
};

/// Noise whose resonant peak sweeps from one frequency to another.
struct Noise {
  Envelope envelope;
  double fromHertz = 0;
  double toHertz = 0;
  double gain = 1;
};

struct Sound {
  std::vector<Tone> tones = {};
  std::vector<Noise> noises = {};
};

/// Mixes the voices. Every sound comes out equally loud over its loudest tenth of a second.
Samples Synthesise(const Sound& sound);

}  // namespace Vusk::Authoring
