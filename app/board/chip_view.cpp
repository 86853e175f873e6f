/*
 * Builds one chip from parts stacked under its root, and from then on only restyles them or
 * switches them on and off. Render applies what follows from the board's state, Animate what
 * changes with time. Both go through ShowHint, because the goal and the hint share one ring.
 */
#include "app/board/chip_view.hpp"

#include "app/board/chip_art.hpp"
#include "core/economy/economy_state.hpp"
#include "ui/behaviours/epic_chip_visual.hpp"
#include "ui/placement.hpp"
#include "ui/tween.hpp"

namespace Vusk::UI {
namespace {

/// The face's diameter as a share of the cell.
constexpr float FaceShare = 0.72F;
constexpr Color HintedRing = Hex("fff7e6");

}  // namespace

// `cell` is read from the member `root`, as the parameter has already been moved from; this relies
// on `root` being declared before `cell`. The root must have its final width by now, since the
// parts are sized from it once.
ChipView::ChipView(const Factory& ui, Ref<Node> chipRoot, int chipId, Action tap)
    : palette(ui.palette), root(std::move(chipRoot)), id(chipId), cell(root->Width()) {
  root->Add<Image>(Color::Clear);
  button = root->Add<Button>(std::move(tap));
  // Later parts lie over earlier ones: rings and sign over the body and its chain, badges on top.
  // The epic visual comes last because it needs the face.
  BuildBody(ui);
  BuildRings(ui);
  sign = ui.Graphic(root, "Impulse", VuskShape::Plus, palette.chipInk, 0.27F * cell);
  BuildBadges(ui);
  epic = root->Add<EpicChipVisual>(face, FaceShare * cell, ui.reducedMotion);
}

void ChipView::SetPlayable(bool playable) const {
  button->SetInteractable(playable);
}

void ChipView::Render(const Core::Chip& chip, Status status, const std::string& shapeId) const {
  SetPlayable(status.playable);
  edge->SetColor(palette.chipEdge);
  sign->SetShape(chip.Pulls() ? VuskShape::Minus : VuskShape::Plus);
  ConfigureChipAppearance(root, FaceShare * cell, shapeId);

  markBadge->SetActive(chip.mark != 0);
  mark->SetShape(MarkShape(chip.mark)).SetColor(MarkColor(palette, chip.mark));
  lockBadge->SetActive(chip.locked != 0);
  chain->SetActive(chip.locked != 0);

  // The goal look goes first and ShowHint may then override it. The other way round, a hinted chip
  // away from its goal would lose its ring.
  ring->SetStroke(2).SetColor(MarkColor(palette, chip.mark)).SetActive(status.atGoal);
  ShowHint(status.hinted);
}

void ChipView::Animate(const std::string& cosmeticId, bool hinted, double seconds, bool reducedMotion) const {
  epic->SetStyle(cosmeticId);
  sign->SetColor(SignInk(cosmeticId, palette.chipInk));

  // A pulse of 0 means a scale of 1, so the lines below also bring ring and arrow back to size
  // when the hint ends.
  const float pulse = hinted && !reducedMotion ? Wave(5 * seconds) : 0;
  ShowHint(hinted);
  ring->GetNode().SetScale(1 + 0.045F * pulse);
  hintArrow->SetScale(1 + 0.12F * pulse);

  if (reducedMotion || cosmeticId == Core::CosmeticId::ChipClassic) {
    // Set again in each frame, or a chip that changes from a breathing cosmetic to the classic one
    // would stay stopped in mid-breath.
    root->SetScale(1);
    face->SetColor(palette.chipColor);
  } else {
    Breathe(cosmeticId, seconds);
  }
}

void ChipView::BuildBody(const Factory& ui) {
  edge = ui.Graphic(root, "Shadow", VuskShape::Circle, palette.chipEdge, FaceShare * cell, {0, -3});
  face = ui.Graphic(root, "Face", VuskShape::Circle, palette.chipColor, FaceShare * cell)->SetShaded();
  ui.Graphic(root, "Highlight", VuskShape::Ring, Color::White.WithAlpha(0.17F), 0.66F * cell);
  Centre(ui.Graphic(root, "CeramicGleam", VuskShape::Circle, Color::White.WithAlpha(0.2F)), 0.11F * cell, 0.07F * cell,
         Vec2{-0.15, 0.22} * cell);
  chain = ui.Graphic(root, "ChipChain", VuskShape::Chain, Hex("c4d2d4"), 0.76F * cell);
}

void ChipView::BuildRings(const Factory& ui) {
  // Made before the bright ring and with a stroke of 7 against its 3, so that a dark edge shows
  // around the hint.
  hintBack = ui.Graphic(root, "HintContrast", VuskShape::Ring, Hex("08141c"), 0.9F * cell)->SetStroke(7);
  ring = ui.Graphic(root, "GoalRing", VuskShape::Ring, palette.goalColor, 0.88F * cell);
  hintArrow =
      ui.Graphic(root, "HintArrow", VuskShape::Arrow, Hex("fff5db"), 0.23F * cell, {0, 0.46F * cell})->SetStroke(3);
  hintArrow->SetRotation(-90);
}

// The badges keep a fixed size while their offsets follow the cell. Mark and Lock hang under their
// badges and are shown and hidden with them.
void ChipView::BuildBadges(const Factory& ui) {
  markBadge = ui.Graphic(root, "MarkBadge", VuskShape::Circle, palette.surface, 16, Vec2{-0.26, -0.25} * cell);
  mark = ui.Graphic(markBadge, "Mark", VuskShape::Star, palette.goalColor, 10);
  lockBadge = ui.Graphic(root, "LockBadge", VuskShape::Circle, Hex("f6e8be"), 17, Vec2{0.26, -0.25} * cell);
  ui.Graphic(lockBadge, "Lock", VuskShape::Lock, Hex("826b39"), 11);
}

// Switches the shared ring on but never off: only Render knows whether the chip is at its goal and
// should keep it.
void ChipView::ShowHint(bool hinted) const {
  hintBack->SetActive(hinted);
  hintArrow->SetActive(hinted);
  if (hinted) {
    ring->SetStroke(3).SetColor(HintedRing).SetActive(true);
  }
}

void ChipView::Breathe(const std::string& cosmeticId, double seconds) const {
  // The id shifts the phase, so chips do not breathe in step: chip 3 is 1.2 ahead of chip 0, about
  // 0.43 seconds. A wave of 0.5 gives a scale of 1.005.
  const float breath = Wave(0.4 * id + 2.8 * seconds);
  root->SetScale(0.985F + 0.04F * breath);
  face->SetColor(cosmeticId == Core::CosmeticId::ChipAurora ? AuroraFace(breath)
                                                            : Lighten(palette.chipColor, 0.16F * breath));
}

}  // namespace Vusk::UI
