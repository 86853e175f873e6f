// The course of a cup: from the close of the bids, through four stages, to its champion.
#pragma once

#include <cstdint>

#include "server/cups/cup.hpp"

namespace Vusk::Server::Cups {

/// When a live cup next changes by itself.
[[nodiscard]] std::int64_t DueAt(const Cup& cup);
/// Applies all that is due by `now`, each step at its own time, so the outcome does not depend on how often it is
/// called.
void AdvanceCup(Cup& cup, std::int64_t now);

struct Places {
  int from = 0;
  int to = 0;
};

/// Of a seated participant, in a finished cup. The losers of a stage share their places.
[[nodiscard]] Places PlacesOf(const Cup& cup, const std::string& participantId);

}  // namespace Vusk::Server::Cups
