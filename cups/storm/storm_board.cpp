#include "cups/storm/storm_board.hpp"

namespace Vusk::UI {

void StormBoard::BuildStormPressureHud(const Ref<Node>& /*parent*/) {
  // TODO
}

void StormBoard::ClearStormPresentationView() {
  // TODO
}

void StormBoard::RenderStormCounters() {
  // TODO
}

bool StormBoard::StormPlayable() const {
  return {};  // TODO
}

void StormBoard::TapStormChip(int /*chipId*/) {
  // TODO
}

void StormBoard::UndoStormMove() {
  // TODO
}

void StormBoard::ResetStormBoard() {
  // TODO
}

}  // namespace Vusk::UI
