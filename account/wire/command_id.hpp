// The form of the identifiers that make a repeated command apply once.
#pragma once

#include <string_view>

namespace Vusk::Networking {

/// 8 to 80 ASCII letters, digits, "_" or "-", and none of the names that are special as keys of a script object.
bool ValidCommandId(std::string_view value);

}  // namespace Vusk::Networking
