// Draws the level and its live position: built once with a screen, then only recoloured and moved.
#pragma once

#include <map>
#include <vector>

#include "app/board/chip_view.hpp"
#include "app/controller.hpp"
#include "core/puzzle/level.hpp"

namespace Vusk::UI {

enum class TileStyle {
  /// Shaded tiles in dark seats, as on the game screen.
  Raised,
  /// Plain tiles, for a board inside another screen.
  Flat,
};

class BoardView : public Controller {
 public:
  using Controller::Controller;

  /// Fills the square, which already has its size, with the cells of `app.level` and the chips of `app.state`.
  void BuildBoard(const Ref<Node>& square, TileStyle style);
  /// Shows the present state. While `animate`, positions are left to the animation and no arrival is celebrated.
  void RenderBoard(bool animate);
  /// Slides the chips to their cells with `app.animating` set, redraws and runs `complete`. Ends without a trace when
  /// `app.run` moves on.
  Routine AnimateState(Action complete);
  void SetChipsPlayable(bool playable) const;
  /// The frame step of the chips' looks.
  void AnimateChips() const;

  /// Empty while the screen has no board.
  [[nodiscard]] const Ref<Node>& BoardRect() const { return boardRect; }
  [[nodiscard]] float CellSide() const { return cellSide; }
  /// The centre of a cell, measured from the board's top left corner.
  [[nodiscard]] Vec2 ChipPosition(const Core::Point& cell) const;
  [[nodiscard]] bool AtGoal(const Core::Chip& chip) const;
  [[nodiscard]] int ChipsAtGoal() const;

 private:
  struct Tile {
    Core::Point cell;
    Ref<VuskGraphic> art;
    /// Its colour while no chip is at home on it.
    Color plain;
  };

  Node& PositionCell(const Ref<Node>& rect, const Core::Point& cell, float side) const;
  void BuildCell(const Core::Point& cell, TileStyle style);
  void BuildIce(const Ref<Node>& tile) const;
  void BuildWall(const Ref<Node>& tile) const;
  void BuildGoal(const Ref<Node>& tile, int mark) const;
  void CreateChip(const Core::Chip& chip);
  /// Null when the board on screen has no such chip.
  [[nodiscard]] const ChipView* ViewOf(int chipId) const;
  Routine SlideChips();

  Ref<Node> boardRect;
  float cellSide = 0;
  std::vector<Tile> cells;
  std::map<int, ChipView> chips;
};

}  // namespace Vusk::UI
