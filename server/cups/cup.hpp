// A cup as the server stores it, secrets included.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/wire/cup.hpp"
#include "server/cups/bout.hpp"

namespace Vusk::Server::Cups {

/// A bidder or a bot.
struct Entrant {
  std::string id;
  /// Empty for a bot, and once the account is deleted.
  std::string accountId;
  std::string name;
  /// These two are set for a bot.
  std::optional<Temper> temper;
  std::optional<Networking::PlayerAppearance> appearance;
  std::int64_t bid = 0;
  /// Among the first sixteen; a bidder who is not is a spectator. It can change until the bids close.
  bool seated = false;
  std::string supportId;
  std::string supportSource;
  std::int64_t supportAssignedAt = 0;
  /// Has been told of their own, or their favourite's, defeat.
  bool toldOfDefeat = false;
  std::int64_t payout = 0;

  [[nodiscard]] bool IsBot() const { return temper.has_value(); }
  /// The participant whose victory would pay this one.
  [[nodiscard]] const std::string& Hope() const { return seated ? id : supportId; }

  VUSK_FIELDS(id, accountId, name, temper, appearance, bid, seated, supportId, supportSource, supportAssignedAt,
              toldOfDefeat, payout)
};

struct Cup {
  std::string id;
  std::string secret;
  std::string status = Networking::CupStatus::Registration;
  int stage = 0;
  std::int64_t registrationEndsAt = 0;
  std::int64_t stageStartsAt = 0;
  std::int64_t endedAt = 0;
  std::string championId;
  Networking::CupFunds carryIn;
  Networking::CupFunds carryOut;
  /// By bid, highest first, and the earlier of two equal sums first; then the bots.
  std::vector<Entrant> entrants;
  /// Stage by stage, up to the present one.
  std::vector<Bout> bouts;

  /// Neither finished nor cancelled.
  [[nodiscard]] bool IsLive() const { return endedAt == 0; }
  /// The participant's bout of the furthest stage that they reached.
  [[nodiscard]] const Bout* LatestBoutOf(const std::string& participantId) const;
  [[nodiscard]] bool IsEliminated(const std::string& participantId) const;
  /// Refuses the request when the account has made no bid.
  [[nodiscard]] Entrant& RequireBidder(const std::string& accountId);

  VUSK_FIELDS(id, secret, status, stage, registrationEndsAt, stageStartsAt, endedAt, championId, carryIn, carryOut,
              entrants, bouts)
};

[[nodiscard]] const char* StageName(int stage);

}  // namespace Vusk::Server::Cups
