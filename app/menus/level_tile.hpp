// The tile of one level in the campaign pages and the albums.
#pragma once

#include <optional>

#include "app/controller.hpp"
#include "app/game/stars.hpp"
#include "core/puzzle/level.hpp"

namespace Vusk::UI {

inline constexpr int TilesPerRow = 5;

/// A row for TilesPerRow tiles.
Ref<Node> BuildTileRow(const VuskApp& app, const Ref<Node>& parent, std::string name);
/// Shows `number` over the stars of the best result, or over a lock when the level is not open.
Ref<Button> BuildLevelTile(const VuskApp& app, const Ref<Node>& parent, const Core::Level& task, int number,
                           Action action, bool open, std::optional<int> best);

}  // namespace Vusk::UI
