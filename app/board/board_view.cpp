/*
 * Builds the board's nodes once from `app.level` and `app.state`, then repaints and moves them as
 * the state changes. BuildBoard lays down the cells and after them the chips, and the cell side
 * that it works out scales everything placed later. A move runs through AnimateState, which slides
 * the chips if motion is wanted and then lets RenderBoard settle colours, positions and arrivals.
 * `app.run` ties a waiting routine to the screen it began on: once the number differs, the routine
 * drops its work.
 */
#include "app/board/board_view.hpp"

#include "app/board/board_presentation.hpp"
#include "app/board/chip_art.hpp"
#include "app/effects/ring_effects.hpp"
#include "app/play/board_play.hpp"
#include "app/screen_kit.hpp"
#include "core/policies/ring_arrival_tracker.hpp"
#include "player/wallet/player_wallet.hpp"
#include "ui/tween.hpp"

namespace Vusk::UI {
namespace {

constexpr Color IceTileColor = Hex("294957");
// Counted in the steps of RingEffectDelta, which are 0.05 at most, so a slide takes at least four
// frames and stands still during a pause.
constexpr float StepSeconds = 0.2F;

// Gives the entry itself and not just a yes, because a goal's entry also carries its mark. Null
// when the cell is not listed.
const Core::Point* At(const std::vector<Core::Point>& points, const Core::Point& cell) {
  return FindIf(points, [&](const Core::Point& point) { return SameCell(point, cell); });
}

std::string Key(const Core::Point& cell) {
  return fmt::format("{},{}", cell.r, cell.c);
}

}  // namespace

void BoardView::BuildBoard(const Ref<Node>& square, TileStyle style) {
  boardRect = square;
  cells.clear();
  // CreateChip skips an id that it already holds, so views left from the last screen would keep
  // the new board from getting its own.
  chips.clear();
  // The size may come from a reply, and decides how much is built.
  const int size = std::clamp(app.level.size, 1, Core::MaxBoardSize);
  // The clamp keeps the divisor at 1 or more. A square 400 wide with a size of 8 gives cells of
  // 50.
  cellSide = square->Width() / static_cast<float>(size);
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      BuildCell({.r = row, .c = column}, style);
    }
  }
  for (const Core::Chip& chip : app.state.chips) {
    CreateChip(chip);
  }
}

void BoardView::RenderBoard(bool animate) {
  if (!boardRect) {
    return;
  }
  for (const Tile& tile : cells) {
    const auto atHome = [&](const Core::Chip& chip) { return SameCell(chip, tile.cell) && AtGoal(chip); };
    tile.art->SetColor(std::ranges::any_of(app.state.chips, atHome) ? palette.goalSoft : tile.plain);
  }
  const bool playable = app.CanPlay();
  const std::string shapeId = app.Wallet().EquippedChipShape();
  for (const Core::Chip& chip : app.state.chips) {
    if (const ChipView* view = ViewOf(chip.id)) {
      view->Render(chip, {.playable = playable, .atGoal = AtGoal(chip), .hinted = chip.id == app.hintChip}, shapeId);
      if (!animate) {
        // Puts the chips exactly on their cells, whatever the last frame of a slide left, and is
        // the whole move when there was no slide.
        view->Root()->SetPosition(ChipPosition(chip));
      }
    }
  }
  // Render leaves the colours of face and sign alone, so they are brought up to date here without
  // waiting for the next frame step.
  AnimateChips();
  if (!animate) {
    app.Presentation().EmitArrivalEffects();
  }
}

Routine BoardView::AnimateState(Action complete) {
  const int run = app.run;
  if (!app.ResponsiveRoomInput() && !app.ReducedMotion()) {
    app.animating = true;
    co_await SlideChips();
  }
  // SlideChips returns quietly when the run changes, so the check is repeated here. Without it, an
  // old move would clear the new run's `animating` and call its own `complete` there.
  if (run != app.run) {
    co_return;
  }
  // Goes down before the redraw and `complete`, so that both find the board at rest.
  app.animating = false;
  RenderBoard(false);
  if (complete) {
    complete();
  }
}

void BoardView::SetChipsPlayable(bool playable) const {
  if (!boardRect) {
    return;
  }
  for (const auto& [id, view] : chips) {
    view.SetPlayable(playable);
  }
}

void BoardView::AnimateChips() const {
  if (!boardRect) {
    return;
  }
  const std::string cosmeticId = app.Wallet().EquippedChipCosmetic();
  for (const auto& [id, view] : chips) {
    view.Animate(cosmeticId, id == app.hintChip, host.Time(), app.ReducedMotion());
  }
}

// Rows count downwards while y grows upwards, hence the minus. With cells of 50, row 1 and column
// 2 give {125, -75}.
Vec2 BoardView::ChipPosition(const Core::Point& cell) const {
  return Vec2{cell.c + 0.5, -(cell.r + 0.5)} * cellSide;
}

bool BoardView::AtGoal(const Core::Chip& chip) const {
  return Core::RingArrivalTracker::Matches(app.level, chip);
}

int BoardView::ChipsAtGoal() const {
  return static_cast<int>(std::ranges::count_if(app.state.chips, [this](const auto& chip) { return AtGoal(chip); }));
}

Node& BoardView::PositionCell(const Ref<Node>& rect, const Core::Point& cell, float side) const {
  return Pin(rect, Anchor::TopLeft, {side, side}, ChipPosition(cell));
}

void BoardView::BuildCell(const Core::Point& cell, TileStyle style) {
  const bool raised = style == TileStyle::Raised;
  if (raised) {
    const Ref<Node> seat = ui.Graphic(boardRect, "Seat " + Key(cell), VuskShape::Rounded, Hex("10232c"))->SetRadius(10);
    // The seat is 2 larger than its tile and lies 1 lower, so its dark rim is 2 wide at the
    // bottom, 1 at the sides and nothing at the top.
    PositionCell(seat, cell, cellSide - 5).SetPosition(ChipPosition(cell) + Vec2{0, -1});
  }
  const bool ice = At(app.level.ice, cell);
  const Color plain = ice ? IceTileColor : palette.cellColor;
  const Ref<VuskGraphic> tile = ui.Graphic(boardRect, "Cell " + Key(cell), VuskShape::Rounded, plain);
  PositionCell(tile->SetRadius(raised ? 9 : 8).SetShaded(raised), cell, cellSide - (raised ? 7.0F : 6.0F));
  cells.push_back({cell, tile, plain});

  // The three tests are independent: a cell may be ice and a goal at once, and gets its art in
  // this order.
  if (ice) {
    BuildIce(tile);
  }
  if (At(app.level.walls, cell)) {
    BuildWall(tile);
  }
  if (const Core::Point* goal = At(app.level.goals, cell)) {
    BuildGoal(tile, goal->mark);
  }
}

void BoardView::BuildIce(const Ref<Node>& tile) const {
  ui.Graphic(tile, "IcePlate", VuskShape::IceTile, Hex("9adbea"), 0.9F * cellSide);
  // Cells of 50 would give 9.5 and are raised to 10; cells of 100 would give 19 and are held at
  // 17.
  const float flakeSide = Clamp(0.19F * cellSide, 10, 17);
  ui.Graphic(tile, "Ice", VuskShape::Snowflake, Hex("96d4e4"), flakeSide, Vec2{0.29, 0.29} * cellSide)
      ->SetStroke(std::max(1.0F, 0.065F * flakeSide));
}

void BoardView::BuildWall(const Ref<Node>& tile) const {
  ui.Graphic(tile, "StoneShadow", VuskShape::Stone, Hex("14242d"), 0.72F * cellSide, {0, -3});
  ui.Graphic(tile, "Stone", VuskShape::Stone, Hex("647784"), 0.69F * cellSide)->SetShaded();
}

void BoardView::BuildGoal(const Ref<Node>& tile, int mark) const {
  ui.Graphic(tile, "Goal", VuskShape::Ring, MarkColor(palette, mark), 0.67F * cellSide)->SetStroke(1.8F);
  if (mark > 0) {
    ui.Graphic(tile, "GoalMark", MarkShape(mark), MarkColor(palette, mark), 12);
  }
}

void BoardView::CreateChip(const Core::Chip& chip) {
  if (chips.contains(chip.id)) {
    return;
  }
  const Ref<Node> root = PositionCell(ui.Rect(boardRect, fmt::format("Chip {}", chip.id)), chip, cellSide);
  // The tap keeps a copy of the id, not the reference, since the record in `app.state` may be
  // replaced while the button lives on.
  chips.try_emplace(chip.id, ui, root, chip.id, [this, id = chip.id] { app.Play().TapChip(id); });
}

// The pointer leads into `chips` and is good only until the next BuildBoard clears the map.
const ChipView* BoardView::ViewOf(int chipId) const {
  const auto found = chips.find(chipId);
  return boardRect && found != chips.end() ? &found->second : nullptr;
}

Routine BoardView::SlideChips() {
  // A screen rebuilt meanwhile has new views, already on their cells; these handles are empty then.
  std::map<int, std::pair<Ref<Node>, Vec2>> origins;
  for (const Core::Chip& chip : app.state.chips) {
    if (const ChipView* view = ViewOf(chip.id)) {
      // Starts from where the node is now, not from the chip's former cell, so a chip caught
      // between cells does not jump. Taps stay off until RenderBoard sets them again.
      origins[chip.id] = {view->Root(), view->Root()->Position()};
      view->SetPlayable(false);
    }
  }
  const int run = app.run;
  for (float elapsed = 0; elapsed < StepSeconds;) {
    co_await NextFrame();
    if (run != app.run) {
      co_return;
    }
    elapsed += app.Rings().RingEffectDelta();
    for (const Core::Chip& chip : app.state.chips) {
      // A chip that was not there at the start gets an empty entry from this lookup and is passed
      // over. The target is read from the state again in each frame.
      if (const auto& [root, origin] = origins[chip.id]; root) {
        root->SetPosition(Lerp(origin, ChipPosition(chip), EaseOutCubic(elapsed / StepSeconds)));
      }
    }
  }
}

}  // namespace Vusk::UI
