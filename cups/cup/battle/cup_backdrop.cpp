/*
 * Lays a picture over the whole canvas behind the shell's other content and darkens it in two
 * steps. A light shade covers everything, and a stronger band covers the top, where it reaches
 * past the screen's unsafe area and fades out at its lower edge. If the picture cannot be loaded,
 * a plain shaded colour with a glow takes its place, so the shades have something to lie on either
 * way.
 */
#include "cups/cup/battle/cup_backdrop.hpp"

#include "app/screen_kit.hpp"
#include "platform/services/resources.hpp"

namespace Vusk::UI {
namespace {

constexpr Color Mist{0.47F, 0.75F, 0.74F, 0.22F};
constexpr Color WholeShade{0.025F, 0.06F, 0.08F, 0.28F};
constexpr Color HudShade{0.015F, 0.035F, 0.05F, 0.68F};
constexpr float HudHeight = 190;
constexpr float HudFadeHeight = 24;

/// A band of its colour that fades out towards its lower edge.
class CupHudShadeGraphic final : public MeshGraphic {
  void PopulateMesh(Mesh& mesh, const Rect& rect) override {
    const Color solid = GetColor();
    // Just the lowest 24 units fade. Vertices 2 and 3 belong to both the fading strip and the
    // solid band above it, so no seam shows between them.
    const float fadeTop = rect.Bottom() + HudFadeHeight;
    mesh.AddVertex(rect.Min(), solid.WithAlpha(0));
    mesh.AddVertex({rect.Right(), rect.Bottom()}, solid.WithAlpha(0));
    mesh.AddVertex({rect.Right(), fadeTop}, solid);
    mesh.AddVertex({rect.Left(), fadeTop}, solid);
    mesh.AddVertex(rect.Max(), solid);
    mesh.AddVertex({rect.Left(), rect.Top()}, solid);
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(0, 2, 3);
    mesh.AddTriangle(3, 2, 4);
    mesh.AddTriangle(3, 4, 5);
  }
};

/// The middle part of a picture that covers a frame of another aspect.
Rect CoveringCrop(float pictureAspect, float frameAspect) {
  // The longer dimension is cut and the other kept whole. A picture of aspect 2 in a frame of
  // aspect 0.5 shows a quarter of its width, from 0.375 to 0.625, and its full height.
  const Vec2 shown{std::min(1.0F, frameAspect / pictureAspect), std::min(1.0F, pictureAspect / frameAspect)};
  const Vec2 cut = (Vec2{1, 1} - shown) / 2;
  return Rect::Between(cut, cut + shown);
}

void PaintScenery(const Factory& ui, const Ref<Node>& backdrop) {
  const Vec2 size = backdrop->Size();
  if (const TexturePtr picture = ui.resources.LoadTexture("Art/ArenaBackdrop-v022")) {
    backdrop->Add<RawImage>(picture)->SetUv(CoveringCrop(picture->Aspect(), size.x / size.y));
  } else {
    backdrop->Add<VuskGraphic>(VuskShape::Rounded, Hex("102b38"))->SetRadius(0).SetShaded();
    Pin(ui.Graphic(backdrop, "LighthouseMist", VuskShape::Glow, Mist), {0.25, 0.74}, Vec2{0.9, 1.4} * size.x);
  }
}

}  // namespace

void BuildCupBackdrop(const VuskApp& app) {
  const Factory& ui = app.ui;
  const Node& canvas = app.canvas->GetNode();
  const Ref<Node> backdrop = ui.Rect(app.shell, "CupFullScreenBackdrop");
  // The shell's layout would otherwise give the backdrop a place and size among its other
  // children.
  Element(backdrop).SetIgnoreLayout();
  // Sized and centred by the canvas rather than by its parent, so it covers the canvas even where
  // the shell does not.
  Centre(backdrop, canvas.Width(), canvas.Height()).SetWorldPosition(canvas.WorldBounds().Centre()).SendToBack();
  PaintScenery(ui, backdrop);
  Stretch(ui.Graphic(backdrop, "ReadabilityShade", VuskShape::Rounded, WholeShade)->SetRadius(0));

  const ScreenMetrics& screen = canvas.GetScene().Screen();
  // Converts the pixels above the safe area into canvas units: 120 pixels at a scale of 3 make 40
  // units, and the band is then 230 high. The lower bound prevents a division by zero.
  const float topInset = (screen.size.y - screen.safeArea.Top()) / std::max(0.01F, app.canvas->ScaleFactor());
  TopLabel(ui.Rect(backdrop, "CupTopHudReadability"), 0, topInset + HudHeight)
      .Add<CupHudShadeGraphic>()
      ->SetColor(HudShade);
}

}  // namespace Vusk::UI
