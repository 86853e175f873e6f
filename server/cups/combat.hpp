// One round of a lane battle: which orders may be given, and what two of them do to each other.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "account/wire/cup_match.hpp"

namespace Vusk::Server::Cups {

using Fighter = Networking::CupFighter;
using Order = Networking::CupOrder;

Fighter FreshFighter(const std::string& id);

/// The lanes next to the fighter's own.
std::vector<int> MoveLanes(const Fighter& fighter);
/// The foe's lane and those next to it.
std::vector<int> StrikeLanes(const Fighter& foe);

/// The order less what its type does not use. Refuses the request when the fighter cannot carry it out.
Order CheckedOrder(const Order& wanted, const Fighter& fighter, const Fighter& foe);
/// What a fighter does who was given no order.
Order IdleOrder(const Fighter& fighter);

/// Plays the orders at once. The result has its id, fighters, orders, damage and events; its times are the caller's.
Networking::CupRound ResolveRound(const std::string& roundId, const std::array<Fighter, 2>& fighters,
                                  const std::array<Order, 2>& orders);

}  // namespace Vusk::Server::Cups
