#include "ui/palette.hpp"

#include <algorithm>

#include "base/lists.hpp"

namespace Vusk::UI {
namespace {

constexpr std::array<std::string_view, SkinIds.size()> SkinTitles = {
    "Терракота", "Чернила", "Шалфей", "Янтарь", "Глубина", "Жемчуг", "Ягода", "Лаванда", "Звёздная пыль"};
constexpr std::array<Color, SkinIds.size()> SkinColors = {Hex("d76c51"), Hex("35423f"), Hex("a9c5ab"),
                                                          Hex("d4a953"), Hex("759aaf"), Hex("f0e7d4"),
                                                          Hex("b97085"), Hex("a298c1"), Hex("39404c")};

std::size_t SkinIndex(std::string_view id) {
  const auto* found = std::ranges::find(SkinIds, id);
  return found == SkinIds.end() ? 0 : found - SkinIds.begin();
}

}  // namespace

Color SkinColor(std::string_view id) {
  return SkinColors[SkinIndex(id)];
}

std::string SkinName(std::string_view id) {
  return std::string(SkinTitles[SkinIndex(id)]);
}

Color SkinInk(std::string_view id) {
  if (IsOneOf(id, {"mint", "pearl", "amber"})) {
    return Hex("354334");
  }
  return Hex(id == "star" ? "f5d891" : "fffdf6");
}

Palette::Palette(std::string_view skin)
    : chipColor(SkinColor(skin)), chipEdge(Darken(chipColor, 0.2F)), chipInk(SkinInk(skin)) {}

}  // namespace Vusk::UI
