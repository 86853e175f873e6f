// Roughly how many people have the game open. Every running game asks once a minute, and so counts itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "account/wire/matchmaking.hpp"

namespace Vusk::Server {
class ServerTime;
}

namespace Vusk::Server::Rooms {

class OnlineCount {
 public:
  explicit OnlineCount(const ServerTime& serverTime) : time(serverTime) {}

  /// Each counts the one who asks, once however often they ask, and gives the count. A guest is known only by the
  /// address that it asks from, so the guests behind one address count as one.
  Networking::OnlineSnapshot AskAsAccount(const std::string& accountId);
  Networking::OnlineSnapshot AskAsGuest(std::string_view address);

 private:
  Networking::OnlineSnapshot Recount();

  const ServerTime& time;
  std::unordered_map<std::string, std::int64_t> accountsSeenAt;
  std::unordered_map<std::string, std::int64_t> guestsSeenAt;
};

}  // namespace Vusk::Server::Rooms
