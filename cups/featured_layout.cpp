/*
 * Builds the small shared pieces of the screens: bars, centred lines, pictures and two button
 * styles. FillBar makes the track and the fill and starts the bar full; callers then keep the
 * returned fill and move it with CupFill. Colours come from the factory's palette unless the
 * caller passes one.
 */
#include "cups/featured_layout.hpp"

#include "ui/placement.hpp"

namespace Vusk::UI {

Node& CupEqualWidth(const Ref<Node>& rect) {
  // A wanted width of 0 takes the content out of the sum, so the row is divided by the flexible
  // shares alone.
  Element(rect).SetWidth(0).SetFlexibleWidth(1);
  return *rect;
}

void CupFill(const Ref<Node>& fill, float value) {
  if (fill) {
    // The right anchor is the fraction itself: 0.25 covers a quarter of the parent, and 1.4 is
    // clamped to the full width.
    fill->SetAnchors(Anchor::BottomLeft, {Clamp01(value), 1}).SetOffsets({}, {});
  }
}

Ref<TextLabel> CentredLine(const Factory& ui, const Ref<Node>& parent, std::string name, int size, Color color,
                           float height) {
  Ref<TextLabel> label = ui.Label(parent, "", size, color, height)->SetAlign(Align::MiddleCentre);
  label->GetNode().SetName(std::move(name));
  return label;
}

Ref<VuskGraphic> FillBar(const Factory& ui, const Ref<Node>& parent, const std::string& name, Color color,
                         float height) {
  const Ref<Node> track = Height(ui.Graphic(parent, name + "Track", VuskShape::Rounded, ui.palette.lineColor), height);
  Ref<VuskGraphic> fill = ui.Graphic(track, name + "Fill", VuskShape::Rounded, color);
  fill->GetNode().SetPivot(Anchor::Left);
  CupFill(fill, 1);
  return fill;
}

void PictureRow(const Factory& ui, const Ref<Node>& row, std::string name, const std::string& resource, float side) {
  Element(ui.EconomyIcon(row, std::move(name), resource, side)).SetWidth(side).SetHeight(side);
}

Ref<Button> AccentButton(const Factory& ui, const Ref<Node>& parent, const std::string& title, Action action) {
  return ui.TextButton(parent, title, std::move(action), ui.palette.surface, ui.palette.accent);
}

Ref<Button> QuietButton(const Factory& ui, const Ref<Node>& parent, const std::string& title, Action action) {
  return ui.TextButton(parent, title, std::move(action), ui.palette.textColor, ui.palette.boardColor);
}

}  // namespace Vusk::UI
