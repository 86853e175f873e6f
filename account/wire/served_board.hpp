// Boards that the server sends are played only once the rules' own checks pass: two chips of one id, say, would have
// the hint search and the tap rule name different chips.
#pragma once

#include <optional>

#include "core/puzzle/puzzle_engine.hpp"

namespace Vusk::Networking {

inline constexpr const char* UnplayableBoardText = "Поле с сервера повреждено — играть на нём нельзя.";

/// Reads an empty chip kind of a served level and position as push, as the game plays it, before either is checked.
inline void ReadServedKinds(std::optional<Core::Level>& level, std::optional<Core::BoardState>& board) {
  if (level) {
    Core::ReadEmptyKindsAsPush(level->chips);
  }
  if (board) {
    Core::ReadEmptyKindsAsPush(board->chips);
  }
}

/// True when there is no level, or when the level is valid and the position, if there is one, can be played on it.
inline bool PlayableIfPresent(std::optional<Core::Level> level, std::optional<Core::BoardState> board) {
  if (!level) {
    return true;
  }
  ReadServedKinds(level, board);
  return board ? Core::PuzzleEngine::IsPlayable(*level, *board) : Core::PuzzleEngine::IsValid(*level);
}

}  // namespace Vusk::Networking
