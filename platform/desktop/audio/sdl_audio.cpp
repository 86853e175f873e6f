/*
 * Feeds a Mixer to an SDL output device. SDL calls Feed on its audio thread while the game calls
 * the other methods, so each use of the mixer takes the mutex. Until a device is open, sounds are
 * dropped rather than queued.
 */
#include "platform/desktop/audio/sdl_audio.hpp"

namespace Vusk {

namespace {

constexpr Uint16 BufferSamples = 1024;
constexpr const char* NoDevice = "VUSK plays silently";

}  // namespace

SdlAudio::~SdlAudio() {
  // Closed before the members go, since the callback uses the mixer and the mutex.
  if (device != 0) {
    SDL_CloseAudioDevice(device);
  }
}

void SdlAudio::PlayOneShot(Sound sound, float volume) {
  // The flag is set before the attempt, so a failed opening is not tried again with every sound.
  if (!std::exchange(triedToOpen, true)) {
    OpenDevice();
  }
  if (device != 0) {
    const std::scoped_lock lock(mutex);
    mixer.Play(std::move(sound), volume);
  }
}

void SdlAudio::Pause() {
  const std::scoped_lock lock(mutex);
  mixer.SetHeld(true);
}

void SdlAudio::Resume() {
  const std::scoped_lock lock(mutex);
  mixer.SetHeld(false);
}

void SdlAudio::Stop() {
  const std::scoped_lock lock(mutex);
  mixer.Clear();
}

bool SdlAudio::IsPlaying() const {
  const std::scoped_lock lock(mutex);
  return mixer.IsPlaying();
}

void SdlAudio::Feed(void* self, Uint8* stream, int bytes) {
  auto& audio = *static_cast<SdlAudio*>(self);
  const std::scoped_lock lock(audio.mutex);
  // SDL counts in bytes: 4096 of them are 1024 mono floats.
  audio.mixer.Fill({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

void SdlAudio::OpenDevice() {
  const SDL_AudioSpec format{.freq = Mixer::SampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = 1,
                             .samples = BufferSamples,
                             .callback = &Feed,
                             .userdata = this};
  try {
    subsystem.emplace(SDL_INIT_AUDIO, NoDevice);
    device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device == 0) {
      throw SdlError(NoDevice);
    }
    // SDL opens a device paused, so Feed is not called before this.
    SDL_PauseAudioDevice(device, 0);
  } catch (const SdlError& error) {
    log.Info(error.what());
  }
}

}  // namespace Vusk
