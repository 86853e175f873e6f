/*
 * Supplies the layer, the icons and the end points that reward flights share. Points come from the
 * bounds of nodes at the moment of the call, so a caller that asks again in each frame follows a
 * balance that moves.
 */
#include "player/rewards/flight_stage.hpp"

#include "app/game/game_screen.hpp"
#include "app/home/home_screen.hpp"
#include "app/screen_kit.hpp"

namespace Vusk::UI {
namespace {

/// Where a balance would be, for a screen that shows none.
Vec2 NearTop(const VuskApp& app, float shareOfWidth) {
  // Measured from the middle with y upward: in an area 400 wide and 800 high, a share of -0.25
  // gives (-100, 325), which is 75 below the top edge.
  return {shareOfWidth * app.safeRoot->Width(), app.safeRoot->Height() / 2 - 75};
}

}  // namespace

Ref<Node> FlightLayer(const VuskApp& app, std::string name) {
  Ref<Node> layer = Stretch(app.ui.Rect(app.safeRoot, std::move(name)));
  const Ref<CanvasGroup> group = layer->Add<CanvasGroup>();
  group->blocksPointer = false;
  group->interactable = false;
  return layer;
}

Ref<Node> FlyingIcon(const VuskApp& app, const Ref<Node>& layer, std::string name, const char* art, float side,
                     Vec2 start) {
  return app.ui.EconomyIcon(layer, std::move(name), art, side)->SetPosition(start).SetActive(false);
}

Vec2 FlightPoint(const VuskApp& app, const Ref<Node>& node, Vec2 fallback) {
  return node && node->IsActiveInHierarchy() ? node->BoundsIn(app.safeRoot).Centre() : fallback;
}

Vec2 CoinTarget(const VuskApp& app) {
  return FlightPoint(app, app.gameVisible ? app.Game().gameCoinArt : app.Home().homeCoinArt, NearTop(app, -0.25F));
}

Vec2 HintTarget(const VuskApp& app) {
  // The button can be absent, so it is tested before its icon is looked up.
  const Ref<Node> tool = app.Game().hintButton;
  const Ref<Node> toolIcon = tool ? tool->Find("HintIcon") : nullptr;
  return FlightPoint(app, app.gameVisible ? toolIcon : app.Home().homeHintArt, NearTop(app, 0.05F));
}

}  // namespace Vusk::UI
