/*
 * Synthesises three sounds once at construction and plays them through the host's audio; both
 * public methods go through Play, which alone reads the setting.
 */
#include "app/feedback/game_sounds.hpp"

#include "app/feedback/tones.hpp"
#include "app/vusk_app.hpp"
#include "platform/host/host.hpp"

namespace Vusk::UI {

GameSounds::GameSounds(VuskApp& owner)
    : Controller(owner), tapSound(Tone(false)), winSound(Tone(true)), startSound(StartJingle()) {}

void GameSounds::PlaySound(bool win) const {
  Play(win ? winSound : tapSound, 0.5F);
}

void GameSounds::PlayStartSound() const {
  Play(startSound, 0.6F);
}

void GameSounds::Play(const Sound& sound, float volume) const {
  // Read at each call, so a changed setting applies from the next sound.
  if (app.progress.Data().sound) {
    host.audio.PlayOneShot(sound, volume);
  }
}

}  // namespace Vusk::UI
