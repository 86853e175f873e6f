/*
 * Checks the rules a notification snapshot must meet, then how the client polls, marks and keeps
 * notifications. A grant made on the server shows up first as an unread item, and that item causes
 * the account refresh which updates the wallet. Request counts serve as evidence that nothing is
 * fetched or sent more often than needed.
 */
#include "account/inbox/inbox_rules.hpp"
#include "tests/account/account_test.hpp"

namespace Vusk::Networking {
namespace {

using Inbox = AccountTest;

TEST(InboxRules, OneBadItemSpoilsTheSnapshot) {
  // Starts from a sound snapshot with one unread grant, lets the caller alter it, and validates
  // the result. The change runs before the item is appended, so a caller can also put items of its
  // own in front. The callback accepts a single room code, ABC123.
  const auto valid = [](const std::function<void(NotificationSnapshot&, PlayerNotification&)>& change) {
    NotificationSnapshot snapshot{.unreadCount = 1, .serverNow = 1};
    PlayerNotification item{.id = std::string(64, 'a'),
                            .type = "grant",
                            .title = "Дар",
                            .createdAt = 1,
                            .reward = NotificationReward{.kind = "coins", .amount = 5}};
    change(snapshot, item);
    snapshot.items.push_back(item);
    return ValidNotificationSnapshot(snapshot, [](const std::string& code) { return code == "ABC123"; });
  };
  EXPECT_TRUE(valid([](auto&, auto& item) { item.action = {"room", "ABC123", 1}; }));
  EXPECT_TRUE(valid([](auto&, auto& item) { item.action = {"weekly"}; }));
  EXPECT_TRUE(valid([](auto&, auto& item) { item.type = "event", item.reward->kind = ""; }));

  // Ids are 64 characters in lower case: one character fewer or a capital A is refused.
  EXPECT_FALSE(valid([](auto&, auto& item) { item.id.pop_back(); }));
  EXPECT_FALSE(valid([](auto&, auto& item) { item.id[0] = 'A'; }));
  EXPECT_FALSE(valid([](auto&, auto& item) { item.title = std::string(161, 'x'); }));
  EXPECT_FALSE(valid([](auto&, auto& item) { item.body = std::string(2001, 'x'); }));
  EXPECT_FALSE(valid([](auto&, auto& item) { item.reward.reset(); }));
  EXPECT_FALSE(valid([](auto&, auto& item) { item.reward->amount = 0; }));
  EXPECT_FALSE(valid([](auto&, auto& item) { item.reward = {"cosmetic", "chip_void", "", 2}; }));
  EXPECT_FALSE(valid([](auto&, auto& item) { item.action = {"room", "ABC12", 1}; }));
  EXPECT_FALSE(valid([](auto&, auto& item) { item.action = {"room", "ABC123", 0}; }));
  EXPECT_FALSE(valid([](auto& snapshot, auto&) { snapshot.unreadCount = 2; }));
  // The list ends up holding the same item twice. The unread count is raised to 2 to match, which
  // leaves the repeated id as the flaw.
  EXPECT_FALSE(valid([](auto& snapshot, auto& item) { snapshot.items = {item}, snapshot.unreadCount = 2; }));
}

TEST_F(Inbox, AGrantReachesTheWalletWithOneRefreshThatIsRetriedUntilItWorks) {
  SignIn("anna");
  server.Grant("anna", 300);
  phone.network.FailNext("/api/account", Fault::LoseRequest());
  world.Run(50);
  EXPECT_EQ(Client().Notifications()->unreadCount, 1);
  EXPECT_EQ(Client().Economy()->wallet.coins, 0);
  world.Run(100);
  EXPECT_EQ(Client().Economy()->wallet.coins, 300);
  // One lost refresh and one that worked; the later polls of the same grant ask for no more.
  EXPECT_EQ(SentTo("/api/account"), 2);
  EXPECT_EQ(SentTo("/api/notifications"), 3);
}

TEST_F(Inbox, MarksOnlyItsOwnUnreadItems) {
  SignIn("anna", 300);
  const std::string id = Client().Notifications()->items.at(0).id;
  const std::vector<std::string> ids = {id, "unknown", id};
  EXPECT_TRUE(Ask(&AccountClient::ReadNotifications, ids).value);
  // The unknown id and the repetition are filtered out before sending. Once the item is read, the
  // same call succeeds without a request.
  EXPECT_EQ(phone.network.Sent("/read").at(0).body, ToJson(NotificationRead{{id}}));
  EXPECT_EQ(Client().Notifications()->unreadCount, 0);
  EXPECT_TRUE(Ask(&AccountClient::ReadNotifications, ids).value);
  EXPECT_EQ(SentTo("/read"), 1);
}

TEST_F(Inbox, KeepsItsSnapshotThroughAFailureAndRestsWhilePaused) {
  SignIn("anna", 300);
  phone.network.FailNext("/api/notifications", Fault::Garbage());
  EXPECT_EQ(Ask(&AccountClient::RequestNotifications).message, "Не удалось прочитать уведомления.");
  EXPECT_EQ(Client().Notifications()->items.size(), 1U);
  world.Run(16);
  EXPECT_EQ(Client().NotificationStatus(), "");

  phone.Pause();
  world.Run(50);
  // The two requests came before the pause: the first snapshot and the garbled reply. Polling
  // stops while paused and resumes with one request.
  EXPECT_EQ(SentTo("/api/notifications"), 2);
  phone.Resume();
  Settle();
  EXPECT_EQ(SentTo("/api/notifications"), 3);
  // The grant from sign-in was met with one refresh, and seeing it again in later snapshots causes
  // no other.
  EXPECT_EQ(SentTo("/api/account"), 1);
}

}  // namespace
}  // namespace Vusk::Networking
