/*
 * Keeps the last known number of players online by asking the server about once a minute, one
 * request at a time. PollWhenDue is meant to be called repeatedly and starts a poll when its time
 * has come; a failed poll or a pause sets the count back to Unknown.
 */
#include "rooms/client/invites/online_counter.hpp"

#include <algorithm>

#include "account/storage/account_file.hpp"
#include "rooms/client/room_features.hpp"

namespace Vusk::Networking {
namespace {

constexpr double AfterStartSeconds = 2;
constexpr double AfterResumeSeconds = 1;
constexpr double PollSeconds = 60;

}  // namespace

OnlineCounter::OnlineCounter(RoomFeatures& all)
    : RoomFeature(all), nextOnlinePoll(host.RealTime() + AfterStartSeconds) {}

void OnlineCounter::Receive(const OnlineSnapshot& online) {
  count = std::max(0, online.count);
}

void OnlineCounter::PollWhenDue() {
  if (!onlineBusy && host.RealTime() >= nextOnlinePoll && !IsIsolated(host)) {
    // Set before the request is sent, so a failed poll also waits the full 60 seconds.
    nextOnlinePoll = host.RealTime() + PollSeconds;
    Start(PollOnline());
  }
}

void OnlineCounter::OnPause(bool paused) {
  if (paused) {
    count = Unknown;
  } else {
    // This can only delay a poll: one due in 40 seconds stays, an overdue one runs a second from
    // now.
    nextOnlinePoll = std::max(nextOnlinePoll, host.RealTime() + AfterResumeSeconds);
  }
}

Routine OnlineCounter::PollOnline() {
  const BusyFlag::Hold busy = onlineBusy.Raise();
  const Response response = co_await ExtrasRequest("/api/online", std::nullopt, Account().Bearer());
  if (!response.success) {
    // A reply that arrives during a pause is dropped, or it would undo the reset made by OnPause.
    count = Unknown;
  } else if (const auto online = Parse<OnlineSnapshot>(response); online && online->approximate && !host.Paused()) {
    Receive(*online);
  }
}

}  // namespace Vusk::Networking
