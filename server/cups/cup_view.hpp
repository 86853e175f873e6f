// What a player is shown of a cup. This is the only way out for its state, and no secret passes it.
#pragma once

#include <string>

#include "account/wire/cup_player.hpp"
#include "server/cups/cup.hpp"

namespace Vusk::Server {
struct Services;
}

namespace Vusk::Server::Cups {

[[nodiscard]] Networking::CupEnvelope ViewOf(const Services& services, const Cup& cup, const std::string& accountId);

/// Refuses the request when the cup has no such participant.
[[nodiscard]] Networking::CupPlayerDetails CardOf(const Services& services, const Cup& cup,
                                                  const std::string& participantId);

}  // namespace Vusk::Server::Cups
