/*
 * Counts the accounts and guest addresses that have asked within the window, in memory alone.
 * Asking stamps the asker before the recount, so the count includes them, and the recount erases
 * stale entries, which keeps the maps from growing forever.
 */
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

Networking::OnlineSnapshot OnlineCount::AskAsGuest(std::string_view address) {
  guestsSeenAt[std::string(address)] = time.Now();
  return Recount();
}

Networking::OnlineSnapshot OnlineCount::Recount() {
  const std::int64_t windowStart = time.Now() - WindowMs;
  // Someone who asked at 10000 still counts at 69999 and is gone at 70000.
  const auto expired = [&](const auto& entry) { return entry.second <= windowStart; };
  std::erase_if(accountsSeenAt, expired);
  std::erase_if(guestsSeenAt, expired);
  return {.count = Count(accountsSeenAt) + Count(guestsSeenAt), .approximate = true, .windowMs = WindowMs};
}

}  // namespace Vusk::Server::Rooms
