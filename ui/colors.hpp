// Writing colours down and shading them.
#pragma once

#include <stdexcept>
#include <string_view>

#include "platform/scene/geometry.hpp"

namespace Vusk::UI {

/// The opaque colour of six hexadecimal digits. Anything else throws.
constexpr Color Hex(std::string_view digits) {
  constexpr std::string_view Alphabet = "0123456789abcdef0123456789ABCDEF";
  if (digits.size() != 6 || digits.find_first_not_of(Alphabet) != std::string_view::npos) {
    throw std::invalid_argument("Invalid colour");
  }
  unsigned rgb = 0;
  for (const char digit : digits) {
    rgb = rgb * 16 + Alphabet.find(digit) % 16;
  }
  return Color::Rgb(rgb);
}

/// Moved that fraction of the way to white, keeping its alpha.
constexpr Color Lighten(Color color, float fraction) {
  return Lerp(color, Color::White, fraction).WithAlpha(color.a);
}

/// Moved that fraction of the way to black, keeping its alpha.
constexpr Color Darken(Color color, float fraction) {
  return Lerp(color, Color::Black, fraction).WithAlpha(color.a);
}

}  // namespace Vusk::UI
