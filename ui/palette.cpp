/*
 * Looks up a chip skin by id and derives a palette's three chip colours from it.
 */
#include "ui/palette.hpp"

#include "base/lists.hpp"

namespace Vusk::UI {

Color SkinColor(std::string_view id) {
  return Hex(Core::FindSkin(id).hex);
}

std::string SkinName(std::string_view id) {
  return Core::FindSkin(id).title;
}

Color SkinInk(std::string_view id) {
  if (IsOneOf(id, {"mint", "pearl", "amber"})) {
    return Hex("354334");
  }
  return Hex(id == "star" ? "f5d891" : "fffdf6");
}

// chipEdge reads chipColor, which is declared before it and so is already set.
Palette::Palette(std::string_view skin)
    : chipColor(SkinColor(skin)), chipEdge(Darken(chipColor, 0.2F)), chipInk(SkinInk(skin)) {}

}  // namespace Vusk::UI
