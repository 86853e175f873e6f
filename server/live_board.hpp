// What the boards that are played move by move against the server have in common.
#pragma once

#include "core/puzzle/level.hpp"

namespace Vusk::Server {

/// Refuses a command that was made on another revision of the board than the present one.
void RequireRevision(int claimed, int present);

/// Refuses the request when the tap changes nothing.
[[nodiscard]] Core::BoardState AfterTap(const Core::Level& level, const Core::BoardState& board, int chipId);

}  // namespace Vusk::Server
