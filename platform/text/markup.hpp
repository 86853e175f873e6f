// The one piece of markup that labels know: <color=#RRGGBB>…</color>, which may nest.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/geometry.hpp"

namespace Vusk {

struct MarkedText {
  std::string plain;
  /// One for each code point; nothing where the label's own colour holds.
  std::vector<std::optional<Color>> colors;
};

/// Whatever is not a well-formed tag stays as text.
MarkedText ParseMarkup(std::string_view text);

}  // namespace Vusk
