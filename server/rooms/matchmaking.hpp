// The common queue: an account holds at most one ticket, and two tickets for the same game make a room.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "account/wire/matchmaking.hpp"
#include "server/accounts/accounts.hpp"
#include "server/http/message.hpp"
#include "server/rooms/room.hpp"

namespace Vusk::Server {
struct Services;
}

namespace Vusk::Server::Rooms {

class Hall;
class OnlineCount;

class Matchmaking {
 public:
  Matchmaking(Services& shared, Hall& rooms, OnlineCount& onlineCount);

  Reply Join(const Call& call);
  Reply Poll(const Call& call);
  Reply Cancel(const Call& call);

  void ReleaseAccount(const std::string& accountId);

 private:
  struct Search {
    std::string ticket;
    Terms terms;
    std::int64_t expiresAt = 0;
    /// Set once matched.
    std::optional<Place> place;
  };

  /// Nothing once the ticket has run out, or its match is over or has been left.
  [[nodiscard]] std::optional<Search> SearchOf(const std::string& accountId) const;
  void Begin(const Account& account, const std::string& ticket, const Terms& terms);
  /// The one who has waited longest and can still play.
  std::optional<Account> FindOpponent(const Terms& terms);
  [[nodiscard]] bool CanPay(const std::string& accountId, const Terms& terms) const;
  void Drop(const std::string& accountId);
  /// Asking keeps a waiting ticket alive.
  Networking::MatchEnvelope Report(const Account& account, const Call& call);

  Services& services;
  Hall& hall;
  OnlineCount& online;
};

}  // namespace Vusk::Server::Rooms
