// The cue sounds of cups and the storm: spaced apart, and dropped rather than played late or out of place.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "app/controller.hpp"
#include "platform/services/audio.hpp"

namespace Vusk::UI {

class FeaturedAudio : public Controller {
 public:
  using Controller::Controller;

  void PlayFeaturedSound(const std::string& name);
  /// Starts at most one of the queued cues.
  void UpdateFeaturedAudio();
  void DropCues() { featuredAudioQueue.clear(); }

 private:
  struct FeaturedAudioCue {
    /// What the player was looking at.
    std::string context;
    Sound clip;
    double queuedAt = 0;
  };

  [[nodiscard]] bool Audible() const;
  [[nodiscard]] std::string FeaturedAudioContext() const;
  /// Null when there is no such resource.
  const Sound& ClipOf(const std::string& name);

  std::map<std::string, Sound> featuredSounds;
  /// The frame in which each cue was last queued.
  std::map<std::string, std::int64_t> featuredSoundFrames;
  std::deque<FeaturedAudioCue> featuredAudioQueue;
  double featuredNextSoundAt = 0;
};

}  // namespace Vusk::UI
