// Sound: clips, and the one source that plays them.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Vusk {

/// Mono samples from -1 to 1.
struct AudioClip {
  std::string name;
  int sampleRate = 24000;
  std::vector<float> samples;

  [[nodiscard]] double Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

using Sound = std::shared_ptr<const AudioClip>;

inline Sound MakeSound(std::string name, int sampleRate, std::vector<float> samples) {
  return std::make_shared<const AudioClip>(AudioClip{std::move(name), sampleRate, std::move(samples)});
}

class Audio {
 public:
  virtual ~Audio() = default;

  /// Plays over whatever is already playing, at a volume from 0 to 1. A null sound is silence.
  virtual void PlayOneShot(Sound sound, float volume) = 0;
  /// Holds the sounds that are playing now; later ones play as usual.
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  /// Drops every sound, held or playing.
  virtual void Stop() = 0;
  [[nodiscard]] virtual bool IsPlaying() const = 0;
};

}  // namespace Vusk
