// Plays the game's own sounds, while the sound setting is on.
#pragma once

#include "app/controller.hpp"
#include "platform/services/audio.hpp"

namespace Vusk::UI {

class GameSounds : public Controller {
 public:
  explicit GameSounds(VuskApp& owner);

  /// The victory tone, or the tap tone.
  void PlaySound(bool win) const;
  void PlayStartSound() const;

 private:
  void Play(const Sound& sound, float volume) const;

  Sound tapSound;
  Sound winSound;
  Sound startSound;
};

}  // namespace Vusk::UI
