/*
 * Turns WAV bytes into mono float samples with an SDL audio stream. The clip keeps its own sample
 * rate, which the mixer allows for when it plays.
 */
#include "platform/desktop/audio/wav.hpp"

#include <SDL.h>

#include "platform/desktop/owned.hpp"

namespace Vusk {

Sound DecodeWav(std::string name, std::string_view bytes) {
  SDL_AudioSpec format{};
  Uint8* loaded = nullptr;
  Uint32 length = 0;
  // The 1 has SDL free the memory reader, on failure too.
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &loaded, &length)) {
    return nullptr;
  }
  const Owned<Uint8, SDL_FreeWAV> data(loaded);
  const Owned<SDL_AudioStream, SDL_FreeAudioStream> converter(
      SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_F32SYS, 1, format.freq));
  // Without the flush the stream could hold back the clip's last samples.
  if (!converter || SDL_AudioStreamPut(converter.get(), data.get(), static_cast<int>(length)) != 0 ||
      SDL_AudioStreamFlush(converter.get()) != 0) {
    return nullptr;
  }
  // Counted in bytes, hence the division below.
  const int available = SDL_AudioStreamAvailable(converter.get());
  std::vector<float> samples(available / sizeof(float));
  SDL_AudioStreamGet(converter.get(), samples.data(), available);
  return MakeSound(std::move(name), format.freq, std::move(samples));
}

}  // namespace Vusk
