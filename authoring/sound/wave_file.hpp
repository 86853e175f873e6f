// The WAV container in which the game's sounds are packaged.
#pragma once

#include <string>

#include "authoring/sound/synthesis.hpp"

namespace Vusk::Authoring {

/// The bytes of a 16-bit mono PCM file.
std::string EncodeWave(const Samples& samples);

}  // namespace Vusk::Authoring
