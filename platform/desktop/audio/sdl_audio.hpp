// The desktop's sound. With no sound device the game plays silently.
#pragma once

#include <mutex>
#include <optional>

#include "base/log.hpp"
#include "platform/desktop/audio/mixer.hpp"
#include "platform/desktop/sdl.hpp"

namespace Vusk {

/// The device is opened by the first sound, which keeps it out of start-up.
class SdlAudio final : public Audio {
 public:
  explicit SdlAudio(const Log& notices) : log(notices) {}
  ~SdlAudio() override;

  void PlayOneShot(Sound sound, float volume) override;
  void Pause() override;
  void Resume() override;
  void Stop() override;
  [[nodiscard]] bool IsPlaying() const override;

 private:
  static void Feed(void* self, Uint8* stream, int bytes);
  void OpenDevice();

  const Log& log;
  mutable std::mutex mutex;
  Mixer mixer;
  std::optional<SdlSubsystem> subsystem;
  SDL_AudioDeviceID device = 0;
  bool triedToOpen = false;
};

}  // namespace Vusk
