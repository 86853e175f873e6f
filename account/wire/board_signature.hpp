// The fingerprint that ties a journal, a run ticket and a hint to one board.
#pragma once

#include <string>

#include "core/puzzle/level.hpp"

namespace Vusk::Networking {

/// A digest of the size, the par, the chips and the cells, whatever their order. Titles and ids do not enter it.
std::string BoardSignature(const Core::Level& level);

}  // namespace Vusk::Networking
