/*
 * Plays a ring burst for each chip that goalArrivals reports, on a layer kept just above the
 * shell. Each ArrivalEffect coroutine holds an anchor in arrivalAnchors while it runs, and
 * UpdateArrivalLayer moves every live anchor to where its chip's cell now lies.
 */
#include "app/board/board_presentation.hpp"

#include "app/board/board_view.hpp"
#include "app/effects/ring_effects.hpp"
#include "app/home/home_screen.hpp"
#include "app/screen_kit.hpp"
#include "base/scope_exit.hpp"
#include "player/wallet/player_wallet.hpp"

namespace Vusk::UI {

void BoardPresentation::UpdatePresentation() {
  UpdateArrivalLayer();
  if (app.gameVisible) {
    app.Board().AnimateChips();
  } else {
    app.Home().UpdateHome();
  }
}

void BoardPresentation::RememberArrivals() {
  // Repeated calls within one run do nothing, so what goalArrivals has observed is kept.
  if (arrivalRun != app.run) {
    arrivalRun = app.run;
    goalArrivals.Reset(app.level, app.state);
  }
}

void BoardPresentation::EmitArrivalEffects() {
  for (const Core::Chip& chip : goalArrivals.Observe(app.level, app.state)) {
    Start(ArrivalEffect(chip, app.Wallet().EquippedRingCosmetic()));
  }
}

// Takes its arguments by value, because references could dangle once the coroutine suspends.
Routine BoardPresentation::ArrivalEffect(Core::Chip chip, std::string effect) {
  if (!app.Board().BoardRect() || app.ReducedMotion()) {
    co_return;
  }
  if (!arrivalLayer) {
    CreateArrivalLayer();
  }
  const Ref<Node> stage = Centre(ui.Rect(arrivalLayer, fmt::format("Arrival {}", chip.id)), 0, 0);
  // This iterator is held across the co_await while other effects add and erase anchors, so the
  // container must keep iterators valid, as std::list does.
  const auto anchor = arrivalAnchors.insert(arrivalAnchors.end(), {stage, chip, app.run, app.Board().CellSide()});
  const ScopeExit remove([&] {
    arrivalAnchors.erase(anchor);
    if (stage) {
      stage->Destroy();
    }
  });
  // Places the new stage at once rather than leaving it at the layer's centre until the next
  // update.
  UpdateArrivalLayer();
  co_await app.Rings().AnimateRingBurst(stage, std::move(effect), anchor->cellSide);
}

void BoardPresentation::UpdateArrivalLayer() {
  if (!arrivalLayer) {
    return;
  }
  arrivalLayer->Get<CanvasGroup>()->alpha = host.Paused() ? 0 : 1;
  if (app.shell) {
    if (const int aboveShell = app.shell->SiblingIndex() + 1; arrivalLayer->SiblingIndex() != aboveShell) {
      arrivalLayer->SetSiblingIndex(aboveShell);
    }
  }
  for (const ArrivalAnchor& anchor : arrivalAnchors) {
    if (anchor.host) {
      Place(anchor);
    }
  }
}

void BoardPresentation::CreateArrivalLayer() {
  arrivalLayer = Stretch(ui.Rect(app.safeRoot, "ArrivalEffects"));
  const Ref<CanvasGroup> group = arrivalLayer->Add<CanvasGroup>();
  group->interactable = false;
  // The layer lies above the shell, so it must let taps through.
  group->blocksPointer = false;
}

void BoardPresentation::Place(const ArrivalAnchor& anchor) const {
  const BoardView& board = app.Board();
  if (anchor.run != app.run || !app.gameVisible || !board.BoardRect()) {
    anchor.host->SetActive(false);
    return;
  }
  const Rect square = board.BoardRect()->LocalRect();
  const Vec2 centre = Vec2{square.Left(), square.Top()} + board.ChipPosition(anchor.cell);
  // A burst begun at a cell side of 80 is drawn at scale 0.5 once cells shrink to 40.
  anchor.host->SetWorldPosition(board.BoardRect()->ToWorld(centre)).SetScale(board.CellSide() / anchor.cellSide);
}

}  // namespace Vusk::UI
