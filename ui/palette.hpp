// The colours of every screen, and the chip skins that alone can change some of them.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/progress/skins.hpp"
#include "ui/colors.hpp"

namespace Vusk::UI {

inline constexpr auto SkinIds = [] {
  std::array<std::string_view, Core::Skins.size()> ids;
  std::ranges::transform(Core::Skins, ids.begin(), &Core::Skin::id);
  return ids;
}();

/// An unknown id reads as the first skin.
Color SkinColor(std::string_view id);
std::string SkinName(std::string_view id);
/// The colour of the push or pull sign on a chip of this skin.
Color SkinInk(std::string_view id);

struct Palette {
  Color paper = Hex("101d26");
  Color surface = Hex("1b2c36");
  Color boardColor = Hex("20323b");
  Color cellColor = Hex("293e47");
  Color lineColor = Hex("3b5059");
  Color textColor = Hex("f1ecdf");
  Color muted = Hex("a8b9bc");
  Color accent = Hex("ebbb6b");
  Color goalColor = Hex("9ccbb6");
  Color goalSoft = Hex("294b46");
  Color chipColor;
  Color chipEdge;
  Color chipInk;

  explicit Palette(std::string_view skin = SkinIds.front());
};

}  // namespace Vusk::UI
