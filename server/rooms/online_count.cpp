#include "server/rooms/online_count.hpp"

#include "base/lists.hpp"
#include "server/server_time.hpp"

namespace Vusk::Server::Rooms {
namespace {

constexpr std::int64_t WindowMs = 60'000;

}  // namespace

Networking::OnlineSnapshot OnlineCount::AskAsAccount(const std::string& accountId) {
  accountsSeenAt[accountId] = time.Now();
  return Recount();
}

Networking::OnlineSnapshot OnlineCount::AskAsGuest() {
  guestsSeenAt.push_back(time.Now());
  return Recount();
}

Networking::OnlineSnapshot OnlineCount::Recount() {
  const std::int64_t windowStart = time.Now() - WindowMs;
  std::erase_if(accountsSeenAt, [&](const auto& entry) { return entry.second <= windowStart; });
  while (!guestsSeenAt.empty() && guestsSeenAt.front() <= windowStart) {
    guestsSeenAt.pop_front();
  }
  return {.count = Count(accountsSeenAt) + Count(guestsSeenAt), .approximate = true, .windowMs = WindowMs};
}

}  // namespace Vusk::Server::Rooms
