/*
 * Turns mark numbers and cosmetic ids into colours and shapes, with a fallback for values it does
 * not know. ConfigureChipAppearance finds the parts of a chip by node name, so the chips of
 * ChipView and SampleChip can share it as long as both keep those names.
 */
#include "app/board/chip_art.hpp"

#include "base/lists.hpp"
#include "core/economy/economy_state.hpp"
#include "ui/behaviours/epic_chip_visual.hpp"
#include "ui/placement.hpp"

namespace Vusk::UI {

namespace CosmeticId = Core::CosmeticId;

// Marks count from 1 and the list from 0, so mark 2 takes the second colour. Zero, negative marks
// and those above 3 get the palette's goal colour.
Color MarkColor(const Palette& palette, int mark) {
  constexpr std::array Colors = {Hex("efbc78"), Hex("82cccb"), Hex("c2a7eb")};
  return mark >= 1 && mark <= Count(Colors) ? Colors[mark - 1] : palette.goalColor;
}

// Even mark 0 comes out as a star, so callers decide whether a mark is seen at all: BuildGoal
// tests for it and ChipView switches its badge off.
VuskShape MarkShape(int mark) {
  if (mark == 1) {
    return VuskShape::Triangle;
  }
  return mark == 2 ? VuskShape::Diamond : VuskShape::Star;
}

VuskShape ChipShapeFor(std::string_view shapeId) {
  struct Look {
    std::string_view id;
    VuskShape shape;
  };
  static constexpr std::array Looks = {
      Look{CosmeticId::ShapeNotched, VuskShape::ChipNotched},  Look{CosmeticId::ShapeHex, VuskShape::ChipHex},
      Look{CosmeticId::ShapePebble, VuskShape::ChipPebble},    Look{CosmeticId::ShapeBloom, VuskShape::ChipBloom},
      Look{CosmeticId::ShapeSquircle, VuskShape::ChipCrystal},
  };
  const Look* look = FindBy(Looks, &Look::id, shapeId);
  return look ? look->shape : VuskShape::Circle;
}

Color SignInk(std::string_view cosmeticId, Color skinInk) {
  constexpr Color SolarInk = Hex("54311b");
  constexpr Color VoidInk = Hex("fff4df");
  if (cosmeticId == CosmeticId::ChipSolar) {
    return SolarInk;
  }
  return cosmeticId == CosmeticId::ChipVoid ? VoidInk : skinInk;
}

void ConfigureChipAppearance(const Ref<Node>& root, float faceSide, std::string_view shapeId) {
  const VuskShape shape = ChipShapeFor(shapeId);
  for (const char* name : {"Face", "Shadow"}) {
    if (const auto body = root->Find<VuskGraphic>(name)) {
      body->SetShape(shape);
    }
  }
  // A board chip has a Highlight and a sample has a CeramicRim, so one of the two lookups finds
  // nothing and is skipped.
  for (const char* name : {"Highlight", "CeramicRim"}) {
    if (const auto rim = root->Find<VuskGraphic>(name)) {
      // A face of 40 would give a stroke of 0.56 and gets 0.75; one of 120 would give 1.68 and
      // gets 1.4.
      rim->SetShape(shape).SetContour().SetStroke(Clamp(0.014F * faceSide, 0.75F, 1.4F));
    }
  }
}

Ref<Node> SampleChip(const Factory& ui, const Ref<Node>& parent, std::string_view skin, float side,
                     std::string_view shapeId, const std::string& cosmeticId) {
  const float faceSide = 0.87F * side;
  Ref<Node> root = Centre(ui.Rect(parent, "ChipPreview " + std::string(skin)), side, side);
  ui.Graphic(root, "Shadow", VuskShape::Circle, Darken(SkinColor(skin), 0.3F), faceSide, {0, -3});
  const Ref<VuskGraphic> face = ui.Graphic(root, "Face", VuskShape::Circle, SkinColor(skin), faceSide)->SetShaded();
  ui.Graphic(root, "CeramicRim", VuskShape::Ring, Color::White.WithAlpha(0.2F), 0.8F * side);
  Centre(ui.Graphic(root, "Gleam", VuskShape::Circle, Color::White.WithAlpha(0.22F)), 0.12F * side, 0.08F * side,
         Vec2{-0.18, 0.26} * side);
  // The parts above are made as circles and a ring; the contour of the shape cosmetic replaces
  // those here, so it has to follow them.
  ConfigureChipAppearance(root, faceSide, shapeId);
  ui.Graphic(root, "Impulse", VuskShape::Plus, SignInk(cosmeticId, SkinInk(skin)), 0.34F * side)->SetStroke(2.3F);
  root->Add<EpicChipVisual>(face, faceSide, ui.reducedMotion)->SetStyle(cosmeticId);
  return root;
}

}  // namespace Vusk::UI
