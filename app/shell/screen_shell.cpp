/*
 * Rebuilds the visible screen from the shared app state: the old root is destroyed, a new one is
 * filled by the controller that the mode calls for, and the layout is computed before the hero or
 * the board is drawn into it. Anything that holds nodes of the old root has to find them again
 * after BuildShell.
 */
#include "app/shell/screen_shell.hpp"

#include "app/board/board_presentation.hpp"
#include "app/board/board_view.hpp"
#include "app/game/game_screen.hpp"
#include "app/home/home_screen.hpp"
#include "app/screen_kit.hpp"
#include "cups/cup/cup_screen.hpp"
#include "cups/storm/storm_route.hpp"
#include "rooms/race/race_hud.hpp"

namespace Vusk::UI {
namespace {

constexpr float MaxShellWidth = 518;

}  // namespace

void ScreenShell::BuildShell() {
  app.ApplyPalette();
  app.Race().ClearRaceHud();
  ReplaceRoot();
  BuildScreen();
  app.shell->RebuildLayout();

  if (!app.gameVisible) {
    app.Home().DrawHomeHero();
  } else if (app.Board().BoardRect()) {
    app.Presentation().RememberArrivals();
    app.Board().RenderBoard(false);
    app.Game().RenderCounters();
  }
  RaiseSheetAndToast();
}

void ScreenShell::ReplaceRoot() {
  if (app.shell) {
    app.shell->Destroy();
  }
  app.shell = ui.Rect(app.safeRoot, "App");
  // Reward flights and other layers outlive the screen that they started over, and stay above the next one.
  app.shell->SendToBack();
  // The width follows the safe area up to the limit: 360 units stay 360, while 800 become 518.
  app.shell->SetAnchors(Anchor::Bottom, Anchor::Top).SetSizeDelta({std::min(app.safeRoot->Width(), MaxShellWidth), 0});
  app.shell->Add<VerticalLayout>()
      ->SetPadding({.left = 16, .right = 16, .top = 8, .bottom = 8})
      .SetSpacing(8)
      .SetExpandHeight(false);
}

void ScreenShell::BuildScreen() {
  if (!app.gameVisible) {
    app.Home().BuildHomeScreen();
  } else if (app.IsCup()) {
    app.Cup().BuildCupScreen();
  } else if (app.IsStorm() && !app.Storm().StormPlaying()) {
    app.Storm().BuildStormScreen();
  } else {
    app.Game().BuildGameScreen();
  }
}

void ScreenShell::RaiseSheetAndToast() {
  // The toast comes last in the list, so it ends up above the sheet.
  for (const Ref<Node>& layer : {sheets.Overlay(), app.toaster.ToastRect()}) {
    if (layer) {
      layer->BringToFront();
    }
  }
}

}  // namespace Vusk::UI
