// How chips and their marks look, on the board and off it.
#pragma once

#include <string>
#include <string_view>

#include "ui/factory.hpp"

namespace Vusk::UI {

Color MarkColor(const Palette& palette, int mark);
VuskShape MarkShape(int mark);

/// The contour of a shape cosmetic; a circle for the classic one and for any unknown id.
VuskShape ChipShapeFor(std::string_view shapeId);
/// The colour of the push or pull sign under a chip cosmetic; `skinInk` unless the cosmetic brings its own face.
Color SignInk(std::string_view cosmeticId, Color skinInk);
/// The face of the aurora chip, from green at 0 to blue at 1.
constexpr Color AuroraFace(float blend) {
  return Lerp(Hex("65baa7"), Hex("91a4d9"), blend);
}

/// Gives a chip's face, shadow and rim the contour of the shape cosmetic.
void ConfigureChipAppearance(const Ref<Node>& root, float faceSide, std::string_view shapeId);

/// A picture of a chip outside the board, centred in its parent.
Ref<Node> SampleChip(const Factory& ui, const Ref<Node>& parent, std::string_view skin, float side,
                     std::string_view shapeId, const std::string& cosmeticId);

}  // namespace Vusk::UI
