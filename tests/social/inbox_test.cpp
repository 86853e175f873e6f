/*
 * Checks the notification inbox and room invitations from the server's side to the cards on the
 * phone. Notifications are put straight into a player's inbox on the server, and the tests then
 * watch the unread count, the badge and the buttons follow. Lost requests, lost replies and a
 * stopped server show which state the phone keeps by itself and what it sends again.
 */
#include "platform/widgets/scroll_view.hpp"
#include "player/inbox/invite_sheet.hpp"
#include "player/inbox/notification_inbox.hpp"
#include "player/inbox/server_text.hpp"
#include "tests/social/social_test.hpp"

namespace Vusk::Testing {
namespace {

class InboxTest : public SocialTest {
 protected:
  // Each call takes a new id, so sending the same item repeatedly gives separate notifications.
  void Send(const TestPlayer& player, const Networking::PlayerNotification& item) {
    server.Transact([&](Server::Services& services) { services.inbox.Send(player.id, server.NewId(), item); });
  }

  // The count as the phone knows it, which follows the server only after an exchange with it.
  [[nodiscard]] int Unread() const { return Account().Notifications()->unreadCount; }

  /// Gives the code of the phone's new waiting room.
  std::string CreateRoom(GamePhone& phone) {
    phone.App().CreateRoomRequested("coop", "Игрок");
    phone.WaitFor("the room", [&] { return phone.App().room.has_value(); });
    Settle();
    return phone.App().room->code;
  }
};

TEST(ServerText, IsPlainAndOnMoscowTime) {
  // Moscow is three hours ahead of UTC, so 21:07 on the 5th becomes 00:07 on the 6th: the date
  // must shift along with the hour.
  const std::int64_t instant = 1772744820000;  // 2026-03-05 21:07 UTC
  EXPECT_EQ(UI::NotificationTime(instant), "6 мар. · 00:07 МСК");
  EXPECT_EQ(UI::HistoryTime(instant), "06.03.2026 00:07 МСК");
  EXPECT_EQ(UI::NotificationTime(INT64_MAX), "");
  EXPECT_EQ(UI::HistoryTime(INT64_MIN), "Дата недоступна");
  // The angle brackets become look-alike characters, so markup is shown as text and not applied.
  EXPECT_EQ(UI::PlainNotificationText("<b>приз</b>"), "‹b›приз‹/b›");
}

TEST_F(InboxTest, AGrantRingsTheBellReachesTheWalletAndIsReadOnceSeen) {
  LaunchSignedIn(anna, "anna");
  Settle();
  // Signing in may already have left notifications, so the badge is compared with this count plus
  // one.
  const int before = Unread();
  server.Grant("anna", 250);
  anna.WaitFor("the grant", [&] { return Account().Economy()->wallet.coins == 250; }, 60);
  EXPECT_EQ(anna.TextOf("UnreadNotificationBadge"), std::to_string(before + 1));

  anna.network.FailNext("/notifications/read", Fault::LoseRequest());
  anna.Press("HomeNotifications");
  EXPECT_TRUE(anna.Shows("+250 монет"));
  anna.WaitForText("Нет связи · отметим прочитанным после подключения");
  // The lost request still counts as sent. One entry here means that no retry has come yet; it
  // must then come and succeed within the next 3.
  world.Run(14);
  EXPECT_EQ(anna.network.Sent("/notifications/read").size(), 1);
  anna.WaitForText("Всё прочитано", 3);
  EXPECT_FALSE(anna.Find("UnreadNotificationBadge"));
}

TEST_F(InboxTest, OnlyCardsInViewAreReadAndARefillKeepsThePlace) {
  const TestPlayer player = server.Register("anna");
  for (int i = 0; i < 100; ++i) {
    Send(player, {.type = "event", .title = "Новость", .body = "Текст"});
  }
  anna.Launch();
  anna.SignIn("anna", ServerRig::Password);
  Settle();
  EXPECT_EQ(anna.TextOf("UnreadNotificationBadge"), "99+");
  anna.Press("HomeNotifications");
  Settle();
  // Opening the inbox reads only the few cards in view, so between 91 and 99 of the hundred stay
  // unread.
  const int afterTop = Unread();
  EXPECT_LT(afterTop, 100);
  EXPECT_GT(afterTop, 90);

  // Jumping to the middle reads the cards there but not those skipped on the way, hence still more
  // than 80 unread. The refill that follows must leave the scroll position at one half.
  App().sheets.Scroll()->SetNormalizedPosition(0.5F);
  Settle();
  EXPECT_LT(Unread(), afterTop);
  EXPECT_GT(Unread(), 80);
  EXPECT_NEAR(App().sheets.Scroll()->NormalizedPosition(), 0.5, 0.001);
}

TEST_F(InboxTest, AFailedPollDoesNotReviveAnExpiredAction) {
  const TestPlayer player = LaunchSignedIn(anna, "anna");
  Settle();
  // A time of the server, whose clock is the world's.
  const Networking::NotificationAction action{.kind = "weekly", .expiresAt = world.clock.UtcMillis() + 10'000};
  Send(player, {.type = "event", .title = "Неделя", .action = action});
  anna.Press("HomeNotifications");
  Settle();
  EXPECT_TRUE(anna.Enabled("Button Открыть экспедицию"));

  // With the server gone, the phone has to notice the expiry by its own clock.
  server.Stop();
  anna.WaitForText("Событие завершилось", 7);
  // This refresh cannot succeed, and the card it leaves in place must keep its expired label and
  // its disabled button.
  anna.PressText("Обновить");
  world.Run(1);
  ASSERT_NE(Account().NotificationStatus(), "");
  EXPECT_FALSE(anna.Enabled("Button Событие завершилось"));
}

TEST_F(InboxTest, AFriendIsInvitedByLoginAndAskedBeforeLeavingTheirOwnRoom) {
  LaunchSignedIn(anna, "anna");
  LaunchSignedIn(boris, "boris");
  const std::string code = CreateRoom(anna);
  const std::string ownCode = CreateRoom(boris);

  App().Invites().OpenPlayerInvite();
  // The space, the at sign and the capital letter must all be dropped for this to reach the login
  // "boris".
  anna.Fill("InvitePlayerUsername", " @Boris");
  // The first invitation arrives but its reply is lost. The second attempt must carry the very
  // same body, so that it is a repeat and not another invitation.
  anna.network.FailNext("/invit", Fault::LoseReply());
  for (int attempt = 0; attempt < 2; ++attempt) {
    anna.PressText("Отправить приглашение");
    Settle();
  }
  EXPECT_TRUE(anna.Shows("Приглашение отправлено ✓"));
  const std::vector<HttpRequest> sent = anna.network.Sent("/invit");
  ASSERT_EQ(sent.size(), 2);
  EXPECT_EQ(sent[0].body, sent[1].body);

  boris.App().Inbox().OpenNotifications();
  Settle();
  boris.PressText("Принять приглашение");
  // Accepting does not move a player who is already in a room: the sheet first names the room to
  // be left, and only the next press changes it.
  EXPECT_TRUE(boris.Shows("Ты покинешь комнату " + ownCode));
  boris.PressText("Перейти к приглашению");
  boris.WaitFor("the friend's room", [&] { return boris.App().room && boris.App().room->code == code; });
}

}  // namespace
}  // namespace Vusk::Testing
