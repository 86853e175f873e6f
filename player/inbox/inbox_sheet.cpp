/*
 * Shows the account's notifications, runs their actions and reports as read the cards that have
 * come into view. The client's snapshot is the source: BuildNotificationInbox draws it and files
 * cards and action buttons by notification id. Update then walks the snapshot on each frame step
 * and finds its widgets through those ids. Both maps describe the cards drawn last, so a rebuild
 * empties them together with the sheet. Read receipts obey two separate times, one for the normal
 * pace and one for the pause after a failure.
 */
#include "player/inbox/inbox_sheet.hpp"

#include "account/account_client.hpp"
#include "app/screen_kit.hpp"
#include "player/account/account_sheet.hpp"
#include "player/inbox/notification_card.hpp"
#include "rooms/weekly/weekly_expedition.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {
namespace {

using Networking::NotificationAction;
using Networking::NotificationSnapshot;
using Networking::PlayerNotification;

/// The first read receipts wait until the cards have been laid out and seen.
constexpr double SettleSeconds = 0.35;
constexpr double ReadIntervalSeconds = 1;
// Counted from the moment a failure is reported, not from the sending.
constexpr double ReadRetrySeconds = 15;

// A kind other than "room" is treated as the weekly expedition, in the caption, the colour and the
// action alike.
bool LeadsToRoom(const NotificationAction& action) {
  return action.kind == "room";
}

const char* ActionCaption(const NotificationAction& action, bool expired) {
  if (LeadsToRoom(action)) {
    return expired ? "Приглашение завершилось" : "Принять приглашение";
  }
  return expired ? "Событие завершилось" : "Открыть экспедицию";
}

}  // namespace

void InboxSheet::Open() {
  sheets.Open(Kind, "ПРИЗЫ · СОБЫТИЯ · ДРУЗЬЯ", "Уведомления");
  // Draws what the client already has before asking for more, so the sheet has content while the
  // request runs.
  BuildNotificationInbox();
  if (app.HasAccount() && !app.Account().NotificationsBusy()) {
    app.Account().RequestNotifications();
  }
}

void InboxSheet::Refill() {
  sheets.Rebuild(Kind, [this] { BuildNotificationInbox(); });
}

void InboxSheet::Update() {
  if (!sheets.IsOpen(Kind) || !app.HasAccount()) {
    return;
  }
  const bool idle = !app.Account().NotificationsBusy();
  if (refreshButton) {
    refreshButton->SetInteractable(idle);
  }
  if (const NotificationSnapshot* snapshot = app.Account().Notifications()) {
    DisableExpiredActions(*snapshot);
    // The later of the two times wins. If a sending at 100 s fails at once, the normal pace would
    // allow another at 101 s, but the retry time holds it until 115 s.
    if (idle && host.Time() >= std::max(nextNotificationRead, notificationReadRetry)) {
      SendReadReceipts(*snapshot);
    }
  }
}

void InboxSheet::SetServerTime(std::int64_t serverNow) {
  // With the server at 1,010,000 ms and the device at 1,000,000 ms the offset is 10,000, and
  // adding it to later device times gives the server's time.
  notificationClockOffset = serverNow - app.UtcMillis();
}

// The times go too, or the pause after one account's failure would delay the receipts of the next.
void InboxSheet::Reset() {
  notificationClockOffset = 0;
  notificationCards.clear();
  notificationActions.clear();
  nextNotificationRead = 0;
  notificationReadRetry = 0;
}

void InboxSheet::BuildNotificationInbox() {
  const Ref<Node> content = sheets.Content();
  content->DestroyChildren();
  // The nodes in these maps have just been destroyed, and an id absent from the new snapshot must
  // not keep its old entry.
  notificationCards.clear();
  notificationActions.clear();
  notificationSheetStatus = ui.Label(content, StatusText(), 12, palette.muted);
  Element(notificationSheetStatus->GetNode().SetName("NotificationStatus")).SetMinHeight(24);
  if (app.HasAccount()) {
    BuildAccountInbox(content);
  } else {
    BuildGuestInbox(content);
  }
  sheets.FitOverlay();
  // Only the normal pace starts over here. A rebuild at 103 s allows receipts from 103.35 s, yet a
  // retry time of 115 s still stands.
  nextNotificationRead = host.Time() + SettleSeconds;
}

void InboxSheet::BuildAccountInbox(const Ref<Node>& content) {
  const NotificationSnapshot* snapshot = app.Account().Notifications();
  // A snapshot that hasn't arrived and one with no items look the same here; the status line above
  // tells them apart.
  if (!snapshot || snapshot->items.empty()) {
    BuildEmptyState(content, "Пока здесь тихо", 20,
                    "Призы, события и приглашения появятся здесь. Мы проверяем новые сообщения, пока игра открыта.");
  } else {
    for (const PlayerNotification& item : snapshot->items) {
      const Ref<Node> card = notificationCards[item.id] = BuildNotificationCard(ui, content, item);
      if (item.action && !item.action->kind.empty()) {
        BuildAction(card, item);
      }
    }
  }
  refreshButton = ui.TextButton(
      content, "Обновить", [this] { app.Account().RequestNotifications(); }, palette.textColor, palette.boardColor);
  refreshButton->SetInteractable(!app.Account().NotificationsBusy());
}

void InboxSheet::BuildGuestInbox(const Ref<Node>& content) {
  BuildEmptyState(content, "Твои события — в одном месте", 19,
                  "Войди в аккаунт, чтобы получать призы, приглашения друзей и новости экспедиции недели.");
  ui.TextButton(
      content, "Войти или создать аккаунт", [this] { app.AccountScreen().OpenAccount(); }, palette.surface,
      palette.accent);
}

void InboxSheet::BuildEmptyState(const Ref<Node>& content, const char* title, int titleSize, const char* explanation) {
  ui.EconomyIcon(Height(ui.Rect(content, "NotificationEmptyArt"), 88), "Bell", "Notifications-v013", 70);
  ui.Label(content, title, titleSize, palette.textColor, 32)->SetAlign(Align::MiddleCentre).SetBestFit(16, titleSize);
  ui.Label(content, explanation, 14, palette.muted);
}

void InboxSheet::BuildAction(const Ref<Node>& card, const PlayerNotification& item) {
  const NotificationAction& action = *item.action;
  const bool expired = Expired(action);
  // The button keeps its own copy of the action, so a tap doesn't depend on the snapshot from
  // which the card was drawn.
  const Ref<Button> button = ui.TextButton(
      card, ActionCaption(action, expired), [this, action] { OpenNotificationAction(action); }, palette.surface,
      LeadsToRoom(action) ? palette.accent : palette.goalColor);
  button->SetInteractable(!expired);
  notificationActions[item.id] = button;
}

// The first match decides: a guest, then a failure, then a missing snapshot, then the unread
// count. A failure therefore hides the count even when an older snapshot is still shown.
std::string InboxSheet::StatusText() const {
  if (!app.HasAccount()) {
    return "Уведомления привязаны к аккаунту";
  }
  if (const std::string& failure = app.Account().NotificationStatus(); !failure.empty()) {
    return NeutralServerText(failure);
  }
  const NotificationSnapshot* snapshot = app.Account().Notifications();
  if (!snapshot) {
    return "Проверяем новые сообщения…";
  }
  return snapshot->unreadCount > 0 ? fmt::format("Новых сообщений: {}", snapshot->unreadCount) : "Всё прочитано";
}

bool InboxSheet::Expired(const NotificationAction& action) const {
  // An expiry of zero or less means that the action doesn't expire. The limit itself counts as
  // expired: with an offset of 10,000, an action due at 1,015,000 ends when the device reads
  // 1,005,000.
  return action.expiresAt > 0 && app.UtcMillis() + notificationClockOffset >= action.expiresAt;
}

void InboxSheet::DisableExpiredActions(const NotificationSnapshot& snapshot) {
  for (const PlayerNotification& item : snapshot.items) {
    const auto found = notificationActions.find(item.id);
    if (found == notificationActions.end() || !item.action || !Expired(*item.action)) {
      continue;
    }
    // A button already disabled is skipped, so its caption is changed once and not on every frame
    // step. Nothing here enables it again; that takes a rebuild.
    if (const Ref<Button>& button = found->second; button && button->IsInteractable()) {
      button->SetInteractable(false);
      CaptionOf(button)->SetText(ActionCaption(*item.action, /*expired=*/true));
    }
  }
}

void InboxSheet::OpenNotificationAction(const NotificationAction& action) {
  // Checked again at the tap, because the account or the time may have changed since the button
  // was last updated.
  if (!app.HasAccount()) {
    return;
  }
  if (Expired(action)) {
    Toast("Приглашение уже завершилось.");
  } else if (LeadsToRoom(action)) {
    invitations.Accept(action.roomCode);
  } else {
    app.Weekly().OpenWeekly();
  }
}

std::vector<std::string> InboxSheet::SeenUnread(const NotificationSnapshot& snapshot) const {
  std::vector<std::string> ids;
  for (const PlayerNotification& item : snapshot.items) {
    const auto card = notificationCards.find(item.id);
    // An item counts only if it has a card on this sheet. One that came with a newer snapshot and
    // hasn't been drawn is left unread.
    if (item.readAt == 0 && card != notificationCards.end() &&
        NotificationVisible(card->second, sheets.Scroll()->Viewport())) {
      ids.push_back(item.id);
    }
  }
  return ids;
}

void InboxSheet::SendReadReceipts(const NotificationSnapshot& snapshot) {
  // Set before the search, so that finding nothing also puts off the next look by a second instead
  // of repeating it each frame step.
  nextNotificationRead = host.Time() + ReadIntervalSeconds;
  const std::vector<std::string> ids = SeenUnread(snapshot);
  if (ids.empty()) {
    return;
  }
  app.Account().ReadNotifications(ids, [this, owner = app.Account().AccountId()](bool ok, const std::string&) {
    // An answer that arrives after a change of account is dropped, so it can't pause the receipts
    // of the account now shown.
    if (!ok && app.Account().AccountId() == owner) {
      OnReadFailed();
    }
  });
}

void InboxSheet::OnReadFailed() {
  notificationReadRetry = host.Time() + ReadRetrySeconds;
  // The sheet may have closed before the answer came. The pause above applies either way.
  if (notificationSheetStatus) {
    notificationSheetStatus->SetText("Нет связи · отметим прочитанным после подключения");
    sheets.FitOverlay();
  }
}

}  // namespace Vusk::UI
