/*
 * Fetches and marks notifications through one shared request routine, so both replace the whole
 * snapshot with the server's reply. The periodic update chooses between reloading the wallet and
 * polling. Accepting a snapshot sets the flag that asks for the reload, and the next suitable
 * update acts on it. A failed request keeps the old snapshot and changes only the status and the
 * poll time.
 */
#include "account/inbox/cloud_inbox.hpp"

#include <utility>

#include "account/cloud.hpp"
#include "account/inbox/inbox_rules.hpp"
#include "base/lists.hpp"

namespace Vusk::Networking {
namespace {

constexpr double PollSeconds = 45;
constexpr double RetrySeconds = 15;

bool ChangesWallet(const PlayerNotification& item) {
  return item.type == NotificationType::Grant ||
         IsOneOf(item.category, {NotificationCategory::CupResult, NotificationCategory::CupSummary});
}

}  // namespace

CloudInbox::CloudInbox(Cloud& features)
    : cloud(features), nextNotificationPoll(features.host), nextGrantProfileRefresh(features.host) {}

bool CloudInbox::CanRequest() const {
  return cloud.session.SignedIn() && !busy && !cloud.deletion.Pending();
}

void CloudInbox::RequestNotifications(Completion complete) {
  if (!CanRequest() || paused) {
    return Tell(complete, false, "Для уведомлений войди в аккаунт.");
  }
  // Postponed before sending, and Fail later replaces this time with a shorter one. A poll sent at
  // second 100 is followed by the next at 145, but if it fails at 102, the next is due at 117.
  nextNotificationPoll.Postpone(PollSeconds);
  cloud.Start(Deliver(NotificationRequest("/api/notifications", std::nullopt), std::move(complete)));
}

void CloudInbox::ReadNotifications(const std::vector<std::string>& ids, Completion complete) {
  if (!CanRequest() || !snapshot) {
    return Tell(complete, false, "Дождись обновления уведомлений.");
  }
  // Unknown, already read and repeated ids are dropped. If none remain, the caller gets success
  // without a request.
  const NotificationRead request{UnreadAmong(ids)};
  if (request.ids.empty()) {
    return Tell(complete, true, "");
  }
  cloud.Start(Deliver(NotificationRequest("/api/notifications/read", ToJson(request)), std::move(complete)));
}

std::vector<std::string> CloudInbox::UnreadAmong(const std::vector<std::string>& ids) const {
  std::vector<std::string> unread;
  for (const std::string& id : ids) {
    const PlayerNotification* item = FindBy(snapshot->items, &PlayerNotification::id, id);
    if (item != nullptr && item->readAt == 0 && !Contains(unread, id)) {
      unread.push_back(id);
    }
  }
  return unread;
}

Answering<bool> CloudInbox::NotificationRequest(std::string path, std::optional<std::string> body) {
  const SessionGuard guard(cloud);
  auto hold = busy.Raise();
  const auto response = co_await guard.Send(std::move(path), std::move(body));
  // Released before the reply is handled, so that the client no longer finds the inbox busy when
  // it is notified below.
  hold.Release();
  // The session changed, so the completion is not called at all.
  if (!response) {
    co_return std::nullopt;
  }
  const auto validRoomCode = [this](const std::string& code) {
    return cloud.owner.isRoomInvite(cloud.host.build.WebOrigin() + "/join/" + code);
  };
  auto received = Parse<NotificationSnapshot>(*response);
  const bool valid = received && ValidNotificationSnapshot(*received, validRoomCode);
  if (valid) {
    Accept(std::move(*received));
  } else {
    Fail(*response);
  }
  cloud.client.NotificationsChanged();
  co_return Verdict{valid, status};
}

void CloudInbox::Accept(NotificationSnapshot received) {
  for (const PlayerNotification& item : received.items) {
    // The same item returns in later polls. Only the first sight of its id asks for a reload;
    // without the set, each poll would reload the profile again.
    if (ChangesWallet(item) && observedGrantNotes.insert(item.id).second) {
      notificationProfileRefresh = true;
    }
  }
  snapshot = std::move(received);
  status.clear();
}

void CloudInbox::Fail(const Response& response) {
  status = response.Explain("Не удалось прочитать уведомления.");
  nextNotificationPoll.Postpone(RetrySeconds);
  cloud.session.EndIfUnauthorized(response, "Сессия истекла. Войди снова, чтобы получить уведомления.");
}

void CloudInbox::UpdateNotificationNetworking() {
  if (paused || !cloud.Available() || cloud.workerBusy || cloud.questsBusy) {
    return;
  }
  // A due reload goes ahead of a poll. While a wallet command or quest claim is pending, the
  // reload waits but polling goes on.
  if (notificationProfileRefresh && nextGrantProfileRefresh.Due() && !cloud.walletCommands.Pending() &&
      !cloud.quests.ClaimPending()) {
    cloud.Start(RefreshNotificationWallet());
  } else if (!busy && nextNotificationPoll.Due()) {
    RequestNotifications({});
  }
}

Routine CloudInbox::RefreshNotificationWallet() {
  const SessionGuard guard(cloud);
  // Cleared before the wait, so that a grant arriving during the reload can set it again and cause
  // another one.
  notificationProfileRefresh = false;
  co_await cloud.authentication.RefreshProfile();
  // Both parts must be fresh, otherwise the reload is asked for again after the retry delay.
  if (!guard.Expired() && !(cloud.profile.Fresh() && cloud.wallet.Fresh())) {
    notificationProfileRefresh = true;
    nextGrantProfileRefresh.Postpone(RetrySeconds);
  }
}

void CloudInbox::SetPaused(bool nowPaused) {
  paused = nowPaused;
  if (!paused) {
    nextNotificationPoll.Wake();
  }
}

void CloudInbox::ResetNotificationContext() {
  snapshot.reset();
  status.clear();
  // Lets the next account send at once. The old routine's later release does not touch a flag that
  // has been raised anew.
  busy.Reset();
  nextNotificationPoll.Wake();
  observedGrantNotes.clear();
  notificationProfileRefresh = false;
  nextGrantProfileRefresh.Wake();
  cloud.client.NotificationsChanged();
}

}  // namespace Vusk::Networking
