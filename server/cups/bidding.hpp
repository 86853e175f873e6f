// Before the first bout: the bids that decide the seats, and the spectators' choice of a favourite.
#pragma once

#include <cstdint>
#include <string>

#include "server/cups/cup.hpp"

namespace Vusk::Server::Cups {

/// Adds to the bid of the account, which joins as `newcomer` if it has none, and ranks the bidders anew. True for a
/// first bid. Refuses the request when the bids are closed or the amount is too small; the coins are the caller's to
/// move.
bool PlaceBid(Cup& cup, const Entrant& newcomer, std::int64_t amount);

/// The least total bid that would now take a seat.
[[nodiscard]] std::int64_t Cutoff(const Cup& cup);

[[nodiscard]] bool SupportIsOpen(const Cup& cup);
/// Refuses the request unless a spectator backs a seated participant in time.
void Support(Cup& cup, const std::string& accountId, const std::string& favouriteId, std::int64_t now);
/// Draws a favourite for each spectator who has none.
void CloseSupport(Cup& cup, std::int64_t at);

}  // namespace Vusk::Server::Cups
