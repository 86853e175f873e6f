// The two funds of a cup and who gets them. Every coin is either paid or carried into the next cup.
#pragma once

#include "server/cups/cup.hpp"

namespace Vusk::Server::Cups {

/// What was carried in, with the seated players' bids in one fund and the spectators' in the other.
[[nodiscard]] Networking::CupFunds FundsOf(const Cup& cup);

/// Sets every `payout`, and `carryOut`, for the cup's `championId`.
void ShareFunds(Cup& cup);

}  // namespace Vusk::Server::Cups
