// The short puzzle that decides a bout which ended with equal health.
#pragma once

#include <cstdint>

#include "account/wire/featured_request.hpp"
#include "server/cups/bout.hpp"

namespace Vusk::Server::Cups {

void StartTieBreak(Bout& bout, std::int64_t at);

/// A move or a reset. Refuses the request unless it was made on the side's present board.
void PlayTieBreak(Bout& bout, std::size_t side, const Networking::FeaturedRequest& request, std::int64_t now);

/// The time of a bot's next move, or the deadline.
[[nodiscard]] std::int64_t TieBreakDueAt(const Bout& bout);
/// Does what is due then.
void StepTieBreak(Bout& bout);

}  // namespace Vusk::Server::Cups
