// The course of a bout: rounds of sealed orders, each followed by its reveal, until there is a winner.
#pragma once

#include <cstdint>

#include "server/cups/bout.hpp"

namespace Vusk::Server::Cups {

void StartBattle(Bout& bout, std::int64_t at);

[[nodiscard]] bool TakesOrderFrom(const Bout& bout, std::size_t side);
/// Refuses the request unless the order is legal, is for the round being prepared and is the side's first.
void SealOrder(Bout& bout, std::size_t side, const Order& order);

/// When a bout that is under way next changes by itself.
[[nodiscard]] std::int64_t DueAt(const Bout& bout);
/// Applies all that is due by `now`, each step at its own time.
void AdvanceBout(Bout& bout, std::int64_t now);

}  // namespace Vusk::Server::Cups
