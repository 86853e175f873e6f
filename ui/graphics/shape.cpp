/*
 * Looks up a shape's name by its enumerator's position, so the list must keep the enum's order.
 */
#include "ui/graphics/shape.hpp"

#include <array>

namespace Vusk::UI {

std::string_view NameOf(VuskShape shape) {
  constexpr auto Names = std::to_array<std::string_view>(
      {"Rounded", "Circle",      "Ring",    "Triangle",   "Diamond",    "Star",        "Plus",  "Minus",    "Lock",
       "Arrow",   "Undo",        "Reset",   "Sound",      "Collection", "Snowflake",   "Links", "Settings", "Check",
       "Home",    "Trophy",      "Compass", "Person",     "Swords",     "Ranking",     "Back",  "Quelt",    "Glow",
       "Bolt",    "ChipNotched", "ChipHex", "ChipPebble", "ChipBloom",  "ChipCrystal", "Stone", "IceTile",  "Chain"});
  // Catches a missing or extra name as long as Chain stays last, but not two swapped names.
  static_assert(Names.size() == static_cast<std::size_t>(VuskShape::Chain) + 1);
  // A value outside the enum throws std::out_of_range.
  return Names.at(static_cast<std::size_t>(shape));
}

}  // namespace Vusk::UI
