// A match of the bracket with everything about it that the players may not see.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/wire/cup_match.hpp"
#include "server/cups/bots.hpp"

namespace Vusk::Server::Cups {

struct Corner {
  /// Set for a bot.
  std::optional<Temper> temper;
  /// A player's order for the round that is being prepared.
  std::optional<Order> sealedOrder;

  VUSK_FIELDS(temper, sealedOrder)
};

/// `corners`, and the match's `playerIds`, `fighters` and `tiePlayers`, are all indexed by side: 0 or 1.
struct Bout {
  Networking::CupMatch match;
  std::vector<Corner> corners;
  std::string secret;
  /// The side that wins an exact tie, drawn when the pair was made.
  int lot = 0;

  [[nodiscard]] bool IsFinished() const { return match.status == Networking::CupMatchStatus::Finished; }
  /// Refuses the request when the participant does not fight here.
  [[nodiscard]] std::size_t SideOf(const std::string& participantId) const;
  void Award(std::size_t side, std::int64_t at);

  VUSK_FIELDS(match, corners, secret, lot)
};

}  // namespace Vusk::Server::Cups
