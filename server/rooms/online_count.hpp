// Roughly how many people have the game open. Every running game asks once a minute, and so counts itself.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

#include "account/wire/matchmaking.hpp"

namespace Vusk::Server {
class ServerTime;
}

namespace Vusk::Server::Rooms {

class OnlineCount {
 public:
  explicit OnlineCount(const ServerTime& serverTime) : time(serverTime) {}

  /// Each counts the one who asks and gives the count. Guests cannot be told apart, so each question is one of them.
  Networking::OnlineSnapshot AskAsAccount(const std::string& accountId);
  Networking::OnlineSnapshot AskAsGuest();

 private:
  Networking::OnlineSnapshot Recount();

  const ServerTime& time;
  std::unordered_map<std::string, std::int64_t> accountsSeenAt;
  std::deque<std::int64_t> guestsSeenAt;
};

}  // namespace Vusk::Server::Rooms
