// Replays what a player says they did, on the server's own board.
#pragma once

#include <vector>

#include "account/wire/replay_action.hpp"
#include "core/puzzle/level.hpp"

namespace Vusk::Server {

using Journal = std::vector<Networking::ReplayAction>;

struct Replayed {
  Core::BoardState state;
  /// Those that were not taken back.
  int moves = 0;
  bool hinted = false;
  /// A move was taken back or the board was reset.
  bool corrected = false;
};

/// Refuses the request when the game could not have written the journal.
Replayed Replay(const Core::Level& level, const Journal& journal);
/// Also refuses it when the journal does not end in a win.
Replayed ReplaySolution(const Core::Level& level, const Journal& journal);

/// The chip that starts a shortest win from where the journal ends. Refuses the request when there is none.
int HintAfter(const Core::Level& level, const Journal& journal);

}  // namespace Vusk::Server
