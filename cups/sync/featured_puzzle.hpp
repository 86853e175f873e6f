// The boards that are played move by move against the server: a cup's tie-break and a room of the storm.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "account/wire/cup.hpp"
#include "account/wire/storm.hpp"

namespace Vusk::UI {

/// Names the board of a tie-break, or of a room; "" while there is none.
std::string CupPuzzleContext(const Networking::CupMatch& match);
std::string StormPuzzleContext(const Networking::StormRun& run);

/// Forgets a level that fails the rules' own checks, or on which one of the positions cannot be played, so that it is
/// neither laid out nor played. True when it did. An empty chip kind is read as push first, in the level and the
/// positions.
bool DropUnplayableLevel(std::optional<Core::Level>& level, const std::vector<Core::BoardState*>& positions);

/// Where the server holds a board to be.
struct ServedPosition {
  std::string context;
  int revision = 0;
  std::string boardKey;

  bool operator==(const ServedPosition&) const = default;
};

/// Nothing unless the reply shows the player's board still in play.
std::optional<ServedPosition> PositionIn(const Networking::CupEnvelope& reply);
std::optional<ServedPosition> PositionIn(const Networking::StormEnvelope& reply);

}  // namespace Vusk::UI
