// Boards that the server sends are played only once the rules' own checks pass: two chips of one id, say, would have
// the hint search and the tap rule name different chips.
#pragma once

#include <optional>

#include "core/puzzle/puzzle_engine.hpp"

namespace Vusk::Networking {

inline constexpr const char* UnplayableBoardText = "Поле с сервера повреждено — играть на нём нельзя.";

/// True when there is no level, or when the level is valid and the position, if there is one, can be played on it.
inline bool PlayableIfPresent(const std::optional<Core::Level>& level, const std::optional<Core::BoardState>& board) {
  if (!level) {
    return true;
  }
  return board ? Core::PuzzleEngine::IsPlayable(*level, *board) : Core::PuzzleEngine::IsValid(*level);
}

}  // namespace Vusk::Networking
