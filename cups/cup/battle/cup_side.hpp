// The two fighters of the player's match, as the screen tells them apart.
#pragma once

#include <array>

namespace Vusk::UI {

enum class CupSide { Own, Foe };

inline constexpr std::array CupSides = {CupSide::Own, CupSide::Foe};

constexpr CupSide Opposite(CupSide side) {
  return side == CupSide::Own ? CupSide::Foe : CupSide::Own;
}

/// One of a thing for each fighter.
template <class T>
struct PerSide {
  T own;
  T foe;

  constexpr T& operator[](CupSide side) { return side == CupSide::Own ? own : foe; }
  constexpr const T& operator[](CupSide side) const { return side == CupSide::Own ? own : foe; }
};

}  // namespace Vusk::UI
