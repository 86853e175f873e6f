// The stars that the screens show for a result.
#pragma once

#include <optional>

#include "core/progress/progress_store.hpp"

namespace Vusk::UI {

inline constexpr int MaxStars = 3;

/// None without a result.
inline int CompletionStars(std::optional<int> moves, int par) {
  return moves && *moves >= 0 ? Core::ProgressStore::Stars(*moves, par) : 0;
}

}  // namespace Vusk::UI
