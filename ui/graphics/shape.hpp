// The shapes that the interface draws as meshes: icons, chip contours and the pieces of a board.
#pragma once

#include <string_view>

namespace Vusk::UI {

enum class VuskShape {
  Rounded,
  Circle,
  Ring,
  Triangle,
  Diamond,
  Star,
  Plus,
  Minus,
  Lock,
  Arrow,
  Undo,
  Reset,
  Sound,
  Collection,
  Snowflake,
  Links,
  Settings,
  Check,
  Home,
  Trophy,
  Compass,
  Person,
  Swords,
  Ranking,
  Back,
  Quelt,
  Glow,
  Bolt,
  ChipNotched,
  ChipHex,
  ChipPebble,
  ChipBloom,
  ChipCrystal,
  Stone,
  IceTile,
  Chain,
};

/// The enumerator's name, as it appears in node names.
std::string_view NameOf(VuskShape shape);

}  // namespace Vusk::UI
