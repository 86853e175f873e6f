// WAV files as clips.
#pragma once

#include <string>
#include <string_view>

#include "platform/services/audio.hpp"

namespace Vusk {

/// Mixes any sample format and channels down to mono. Null when the bytes are no WAV file.
Sound DecodeWav(std::string name, std::string_view bytes);

}  // namespace Vusk
