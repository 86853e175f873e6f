// What a cup does to its bidders' accounts: prizes, totals, history and notifications.
#pragma once

#include <cstdint>

#include "server/cups/cup.hpp"
#include "server/wallet/ledger.hpp"

namespace Vusk::Server {
struct Services;
}

namespace Vusk::Server::Cups {

/// Holds the funds of the live cup or, between cups, what is carried over.
[[nodiscard]] Purse CupPurse();

/// Tells each bidder, once, that they or their favourite are out.
void TellOfDefeats(Services& services, Cup& cup);

/// Call once, in the transaction that ends the cup.
void Settle(Services& services, const Cup& cup);

/// The part of the entrant's prize that their wallet has no room for yet.
[[nodiscard]] std::int64_t HeldBack(const Services& services, const Entrant& entrant);

}  // namespace Vusk::Server::Cups
