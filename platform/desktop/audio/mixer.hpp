// Adds overlapping sounds into one mono stream.
#pragma once

#include <span>
#include <vector>

#include "platform/services/audio.hpp"

namespace Vusk {

/// Not thread-safe: whoever shares one with an audio thread locks around it.
class Mixer {
 public:
  static constexpr int SampleRate = 48000;

  void Play(Sound sound, float volume);
  /// Holds or releases the sounds that it has now.
  void SetHeld(bool held);
  void Clear() { voices.clear(); }
  [[nodiscard]] bool IsPlaying() const;

  /// Overwrites the buffer with the next samples.
  void Fill(std::span<float> output);

 private:
  struct Voice {
    void AddTo(std::span<float> output);
    [[nodiscard]] bool Ended() const { return position >= static_cast<double>(sound->samples.size()); }

    Sound sound;
    float volume = 1;
    /// In the clip's own samples.
    double position = 0;
    bool held = false;
  };

  std::vector<Voice> voices;
};

}  // namespace Vusk
