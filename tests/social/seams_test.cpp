// Where the account meets the modes: a sign-in, a sign-out or the end of a session in the middle of each mode; queued
// solutions, wallet commands and bids that outlive a sign-out or another player's sign-in on the same phone; an
// invitation that arrives in any mode; and the account's sheets through a resize and a long pause.
#include <functional>
#include <string>

#include "app/menus/modes_menu.hpp"
#include "app/shell/navigator.hpp"
#include "player/account/account_sheet.hpp"
#include "player/inbox/notification_inbox.hpp"
#include "player/quests/daily_quests.hpp"
#include "player/shop/shop_sheet.hpp"
#include "player/social/profile_sheet.hpp"
#include "player/social/rankings_sheet.hpp"
#include "player/wallet/gift_sheet.hpp"
#include "player/wallet/player_wallet.hpp"
#include "rooms/client/room_client.hpp"
#include "rooms/race/practice_race.hpp"
#include "rooms/weekly/weekly_expedition.hpp"
#include "tests/social/social_test.hpp"

namespace Vusk::Testing {
namespace {

// Adds to the signed-in phone of SocialTest the ways into a mode, the end of a session from the
// server's side, and one shared check of the state left behind. The steps start from the home
// screen, so a test that loops over modes has to bring the phone back there before the next pass.
class SeamsTest : public SocialTest {
 protected:
  // A frame is a thirtieth of a second, so the Frames(3) that follows a press in these tests
  // passes about a tenth of a second. A reply held for two seconds is then still on its way.
  SeamsTest() { world.frameSeconds = 1.0 / 30; }

  // Writes to the inbox on the server only. The phone learns of the item when it next asks, so a
  // caller waits for the unread count to rise before it looks at the screen.
  void Send(const TestPlayer& player, const Networking::PlayerNotification& item) {
    server.Transact([&](Server::Services& services) { services.inbox.Send(player.id, server.NewId(), item); });
  }

  /// A mode of the game, and how the test enters it.
  struct Mode {
    const char* mode;
    std::function<void()> enter;
  };

  void EnterDaily() {
    anna.Press("HomeDaily");
    // Returns only when the board can be played, so that what the test does next lands in play and
    // not in loading.
    anna.WaitFor("the daily board", [&] { return App().CanPlay(); });
  }
  void EnterCup() {
    anna.PressText("Режимы");
    anna.PressText("Кубок маяков");
    anna.WaitFor("the cup", [&] { return static_cast<bool>(anna.Find("CupHeader")); });
  }

  /// Revokes the phone's token on the server, as an expiry does. The game finds out by itself, at the latest when it
  /// next polls the inbox.
  void EndSessionOnServer(double seconds) {
    const std::string token = Account().Bearer();
    // An ASSERT in a helper leaves only the helper, so the test itself runs on after this one
    // fails.
    ASSERT_FALSE(token.empty());
    // The token goes straight to the server, past the phone's account client, which goes on
    // believing that it is signed in until it hears otherwise.
    server.Post("/api/auth/logout", "{}", token);
    anna.WaitFor("the end of the session", [&] { return !App().HasAccount(); }, seconds);
  }

  /// After a sign-out: the guest's home screen takes presses, no sheet stays, and no request goes out in the account's
  /// name.
  void ExpectAGuestAtHome(const std::string& mode) {
    world.Run(2);
    EXPECT_FALSE(App().HasAccount()) << mode;
    EXPECT_TRUE(App().IsSolo()) << mode;
    EXPECT_FALSE(App().gameVisible) << mode;
    EXPECT_FALSE(App().room.has_value()) << mode;
    EXPECT_EQ(anna.SheetKind(), "") << mode;
    EXPECT_TRUE(anna.Enabled("HomeDaily")) << mode;
    // Either the bell is absent for a guest or it can be pressed; a bell that is shown but
    // disabled fails.
    EXPECT_TRUE(anna.Enabled("HomeNotifications") || !anna.Find("HomeNotifications")) << mode;
    // Requests of the sign-out itself may still carry the token, so they are forgotten first. The
    // minute that follows is long enough to catch an inbox poll that still runs for the account.
    anna.network.ForgetSent();
    world.Run(60);
    for (const HttpRequest& request : anna.network.Sent()) {
      EXPECT_EQ(request.Header("Authorization"), "") << mode << ": " << request.url;
    }
  }
};

TEST_F(SeamsTest, EveryModeGoesHomeAsAGuestWhenTheSessionEnds) {
  const TestPlayer player = server.Register("anna");
  server.ClearCampaign(player, 50);
  server.Grant("anna", 3000, 5);
  server.Register("boris");
  // Runs parallel to names: entry i here is reported as names[i], and the loop below also chooses
  // special handling by the names "cup" and "room". A new mode goes into both arrays at the same
  // index.
  const std::function<void()> enter[] = {
      [&] { anna.OpenLevel(3); },
      [&] { EnterDaily(); },
      [&] {
        App().Navigation().LoadExpedition(App().catalog.Groups().at(0).levelIds.at(0));
        anna.WaitFor("the expedition board", [&] { return App().CanPlay(); });
      },
      [&] {
        App().CreateRoomRequested("coop", "Анна");
        anna.WaitFor("the room", [&] { return App().room.has_value(); });
      },
      [&] { EnterCup(); },
      [&] {
        App().Shop().OpenSection("hints");
        anna.PressText("60 монет");
        // The purchase reaches the server only after the session has ended there.
        anna.network.FailNext("/api/economy/hint-pack", Fault::DelayRequest(3));
        anna.PressText("Купить за 60 монет");
      },
      [&] { App().Quests().OpenDailyQuests(); },
      [&] { anna.Press("HomeNotifications"); },
      [&] {
        anna.PressText("Режимы");
        anna.PressText("Маршрут шторма");
        anna.WaitFor("the storm route", [&] { return App().IsStorm() && App().gameVisible; });
      },
      [&] {
        App().Weekly().OpenWeekly();
        anna.WaitForSheet("weekly");
        anna.PressText("Продолжить соло");
        anna.WaitFor("the week's board", [&] { return App().CanPlay() && !App().activeWeek.empty(); });
      },
      [&] {
        App().Practice().StartPracticeRace();
        anna.WaitFor("the race", [&] { return App().IsPracticeRace() && App().CanPlay(); });
      },
  };
  const char* names[] = {"solo",   "daily", "expedition", "room",   "cup",          "shop",
                         "quests", "inbox", "storm",      "weekly", "practice race"};
  anna.Launch();
  for (std::size_t i = 0; i < std::size(enter); ++i) {
    for (const bool byPlayer : {true, false}) {
      const std::string mode = std::string(names[i]) + (byPlayer ? ", signed out" : ", expired");
      anna.SignIn("anna", ServerRig::Password);
      Settle();
      enter[i]();
      world.Frames(3);
      if (byPlayer) {
        // In the shop pass this wait lets the delayed purchase be answered and paid before the
        // sign-out. The expired pass has no such wait: the token dies while the purchase is still
        // held back, so the server refuses it.
        anna.WaitFor("the account client to be free", [&] { return !Account().Busy(); });
        Account().Logout();
      } else {
        // A cup asks the server every second, so it is the first to hear.
        EndSessionOnServer(names[i] == std::string("cup") ? 3 : 60);
      }
      if (names[i] == std::string("room")) {
        // Has to come before ExpectAGuestAtHome, which clears the record of sent requests. That
        // clearing also keeps the /leave of the first room pass from satisfying the second.
        anna.WaitFor("the room to be left", [&] { return !anna.network.Sent("/leave").empty(); }, 5);
      }
      ExpectAGuestAtHome(mode);
    }
  }
  // The campaign paid 250 coins, and only the purchase that was answered before the player signed out was paid for.
  anna.SignIn("anna", ServerRig::Password);
  Settle();
  // 3000 granted + 250 from the campaign - 60 for one pack = 3190 coins, and 5 + 1 = 6 hints. If
  // the expired purchase were paid for as well, 3130 coins and 7 hints would be left.
  EXPECT_EQ(server.WalletOf("anna"), (Core::WalletBalance{.coins = 3190, .hints = 6}));
  EXPECT_EQ(App().Wallet().WalletCoins(), 3190);
}

// The queue belongs to a player and not to the phone. Two of Anna's solutions wait while Boris
// signs in, plays and is paid on the same phone, and they go out only after she is back, with her
// token.
TEST_F(SeamsTest, QueuedSolutionsWaitForTheirOwnPlayerThroughARestartAndAnotherSignIn) {
  LaunchSignedIn(anna, "anna");
  server.Register("boris");
  Settle();
  // With the server down the two wins cannot be verified, so they stay in the queue.
  server.Stop();
  Win(1);
  Win(2);
  EXPECT_EQ(Account().PendingCount(), 2);
  anna.Kill();
  anna.Launch();
  // The server is still down here, so both the account and the queue must come from the phone's
  // own storage.
  EXPECT_TRUE(App().HasAccount());
  EXPECT_EQ(Account().PendingCount(), 2);
  // A board with a move on it is left open at the sign-out; the single abandon request expected
  // further down is for this board.
  anna.OpenLevel(30);
  anna.MakeMove();
  anna.WaitFor("the account client to be free", [&] { return !Account().Busy(); });
  Account().Logout();

  server.Restart();
  anna.network.ForgetSent();
  anna.SignIn("boris", ServerRig::Password);
  const std::string borisToken = Account().Bearer();
  EXPECT_EQ(Account().PendingCount(), 0);
  // Boris solves a level that also waits in Anna's queue, so a mix-up of the two entries would
  // show in the counts below.
  Win(1);
  anna.WaitFor("Boris's verdict", [&] { return Account().PendingCount() == 0 && !Account().Busy(); });
  world.Run(10);
  for (const HttpRequest& request : anna.network.Sent("/api/runs")) {
    // This catches a run sent in Anna's name. A solution of hers sent with Boris's token would
    // pass here, and is caught by the count of one submission and by his 5 coins, the pay for one
    // level.
    EXPECT_EQ(request.Header("Authorization"), "Bearer " + borisToken) << request.url;
  }
  EXPECT_EQ(anna.network.Sent("/submit").size(), 1U);
  EXPECT_EQ(server.WalletOf("boris").coins, 5);
  EXPECT_EQ(server.WalletOf("anna").coins, 0);
  Account().Logout();

  // Forgotten again so that the counts below hold only Anna's traffic: two submissions at 5 coins
  // each, 10 in all.
  anna.network.ForgetSent();
  anna.SignIn("anna", ServerRig::Password);
  const std::string annaToken = Account().Bearer();
  anna.WaitFor("Anna's verdicts", [&] { return Account().PendingCount() == 0 && !Account().Busy(); }, 60);
  world.Run(10);
  EXPECT_EQ(anna.network.Sent("/submit").size(), 2U);
  // The board that she left when she signed out is closed on the server in her name.
  const std::vector<HttpRequest> abandons = anna.network.Sent("/api/runs/abandon");
  ASSERT_EQ(abandons.size(), 1U);
  EXPECT_EQ(abandons[0].Header("Authorization"), "Bearer " + annaToken);
  EXPECT_EQ(server.WalletOf("anna").coins, 10);
  EXPECT_EQ(App().Wallet().WalletCoins(), 10);
  EXPECT_EQ(static_cast<int>(Account().Progression()->client.best.size()), 2);
}

TEST_F(SeamsTest, AWalletCommandCutShortIsRepeatedOnlyForItsOwnPlayerAndPaysOnce) {
  LaunchSignedIn(anna, "anna", 400);
  server.Register("boris");
  server.Grant("boris", 400);
  Settle();
  App().Shop().OpenSection("hints");
  anna.PressText("60 монет");
  // The server carries out the purchase and only the answer is lost. The phone cannot tell this
  // from a command that never arrived, so it has to keep the command.
  anna.network.FailNext("/api/economy/hint-pack", Fault::LoseReply());
  anna.PressText("Купить за 60 монет");
  anna.WaitFor("the lost reply", [&] { return !Account().Busy(); });
  EXPECT_TRUE(Account().HasPendingEconomyOperation());
  anna.Kill();
  anna.Launch();
  anna.WaitFor("the restored session", [&] { return Account().IsSignedIn() && !Account().Busy(); });
  // The command must outlive the kill, or Anna could not repeat it later and learn what became of
  // her coins.
  EXPECT_TRUE(Account().HasPendingEconomyOperation());
  Account().Logout();

  anna.network.ForgetSent();
  anna.SignIn("boris", ServerRig::Password);
  Settle();
  EXPECT_FALSE(Account().HasPendingEconomyOperation());
  App().Shop().OpenSection("hints");
  // Boris opens the same section of the shop and is not offered Anna's command. The one request
  // counted below is his own purchase.
  EXPECT_FALSE(anna.Shows("Повторить незавершённый запрос"));
  anna.PressText("60 монет");
  anna.PressText("Купить за 60 монет");
  anna.WaitForText("Покупка: 60 монет.");
  EXPECT_EQ(anna.network.Sent("/api/economy/hint-pack").size(), 1U);
  EXPECT_EQ(server.WalletOf("boris"), (Core::WalletBalance{.coins = 340, .hints = 1}));
  anna.Back();
  Account().Logout();

  anna.SignIn("anna", ServerRig::Password);
  Settle();
  App().Shop().OpenSection("hints");
  anna.PressText("Повторить незавершённый запрос");
  anna.WaitForText("Подсказки в запасе");
  EXPECT_FALSE(Account().HasPendingEconomyOperation());
  // The server must recognise the repeat as a command it has already carried out: 400 - 60 = 340
  // coins and one hint. Paying twice would leave 280 coins and two hints.
  EXPECT_EQ(server.WalletOf("anna"), (Core::WalletBalance{.coins = 340, .hints = 1}));
  EXPECT_EQ(App().Wallet().WalletCoins(), 340);
}

TEST_F(SeamsTest, AnInvitationWaitsOutEachModeAndLeadsFromItIntoTheRoom) {
  const TestPlayer player = server.Register("anna");
  server.Grant("anna", 3000, 5);
  LaunchSignedIn(boris, "boris");
  boris.App().CreateRoomRequested("coop", "Борис");
  boris.WaitFor("Boris's room", [&] { return boris.App().room.has_value(); });
  std::string code = boris.App().room->code;
  anna.Launch();
  anna.SignIn("anna", ServerRig::Password);
  Settle();

  const Mode modes[] = {
      {"solo", [&] { anna.OpenLevel(2); }},
      {"daily", [&] { EnterDaily(); }},
      {"cup", [&] { EnterCup(); }},
      {"shop", [&] { App().Shop().OpenSection("hints"); }},
  };
  for (const auto& [mode, enter] : modes) {
    enter();
    world.Frames(3);
    // What the mode shows is noted first and compared after the invitation has arrived, so one
    // pair of checks serves both sheets and boards.
    const std::string sheet = anna.SheetKind();
    const bool board = App().CanPlay();
    // The invitation stays valid for an hour by the phone's clock, so it does not expire while the
    // test walks back to the inbox.
    const Networking::NotificationAction action{
        .kind = "room", .roomCode = code, .expiresAt = App().UtcMillis() + 3600 * MillisPerSecond};
    // The inbox may still hold unread items from before, so the arrival is recognised by a rise
    // over this count and not by a fixed number.
    const int unread = Account().Notifications()->unreadCount;
    Send(player, {.type = "invite", .title = "Борис зовёт в комнату", .action = action});
    anna.WaitFor("the invitation", [&] { return Account().Notifications()->unreadCount > unread; }, 60);
    world.Frames(3);
    EXPECT_EQ(anna.SheetKind(), sheet) << mode;
    EXPECT_EQ(App().CanPlay(), board) << mode;

    // A mode may lie more than one step from home, so the test goes back until neither a board nor
    // a sheet is left.
    while (App().gameVisible || !anna.SheetKind().empty()) {
      anna.Back();
    }
    EXPECT_EQ(anna.TextOf("UnreadNotificationBadge"), std::to_string(unread + 1)) << mode;
    anna.Press("HomeNotifications");
    Settle();
    const auto& items = Account().Notifications()->items;
    // Searched by room code, because the invitations of earlier passes have the same title. An
    // item without an action yields an empty string, which does not match the code.
    const auto invitation =
        std::ranges::find(items, code, [](const auto& item) { return item.action ? item.action->roomCode : ""; });
    ASSERT_NE(invitation, items.end()) << mode;
    anna.Press("Notification " + invitation->id + "/Button Принять приглашение");
    anna.WaitFor("the friend's room", [&] { return App().room && App().room->code == code; });
    EXPECT_FALSE(App().IsCup()) << mode;
    // Leaves the room and its mode, since the next pass enters its own mode from the home screen.
    App().DropRoom();
    App().Navigation().SetMode(UI::PlayMode::Solo);
    Settle();
    // Boris waits in a new room for the next invitation.
    boris.App().DropRoom();
    boris.App().CreateRoomRequested("coop", "Борис");
    // Waiting for just any room could accept the old one. The next invitation would then repeat
    // its code, and the search by code could find an item from an earlier pass.
    boris.WaitFor("Boris's room", [&] { return boris.App().room && boris.App().room->code != code; });
    code = boris.App().room->code;
  }
}

TEST_F(SeamsTest, EachSheetOutlivesAResizeAndALongPause) {
  LaunchSignedIn(anna, "anna", 500);
  Settle();
  const struct {
    const char* kind;
    std::function<void()> open;
  } sheets[] = {
      {"account", [&] { App().AccountScreen().OpenAccount(); }},
      {"account-delete", [&] { App().AccountScreen().OpenAccountDeletion(); }},
      {"notifications", [&] { App().Inbox().OpenNotifications(); }},
      {"rankings", [&] { App().Rankings().OpenRankings(); }},
      {"player-profile", [&] { App().Profile().OpenPlayerProfile(); }},
      {"daily-rewards", [&] { App().Gift().OpenDailyRewards(); }},
      {"daily-quests", [&] { App().Quests().OpenDailyQuests(); }},
      {"shop", [&] { App().Shop().OpenShop(); }},
  };
  for (const auto& [kind, open] : sheets) {
    open();
    Settle();
    // Later checks compare with the kind that the game itself reports; the name in the table only
    // labels a failure.
    const std::string opened = anna.SheetKind();
    EXPECT_FALSE(opened.empty()) << kind;
    anna.Resize(800, 480);
    world.Frames(3);
    EXPECT_EQ(anna.SheetKind(), opened) << kind;
    anna.Resize(360, 640);
    // The second resize is followed at once by five minutes in the background, so the check after
    // the resume covers both. The client must be idle by then: a request caught by the pause may
    // not keep it busy.
    anna.Pause();
    world.Run(300);
    anna.Resume();
    Settle();
    EXPECT_EQ(anna.SheetKind(), opened) << kind;
    EXPECT_FALSE(Account().Busy()) << kind;
    anna.Back();
    EXPECT_EQ(anna.SheetKind(), "") << kind;
  }
  // Opening these sheets, the daily rewards among them, neither pays nor charges by itself: the
  // 500 coins from the start are still there.
  EXPECT_EQ(server.WalletOf("anna").coins, 500);
}

TEST_F(SeamsTest, APurchaseThatOutlastsALongPauseIsOfferedAgainAndPaysOnce) {
  LaunchSignedIn(anna, "anna", 400);
  Settle();
  App().Shop().OpenSection("hints");
  anna.PressText("60 монет");
  // The server takes the coins at once; the reply comes after the request has timed out.
  anna.network.FailNext("/api/economy/hint-pack", Fault::Delay(20));
  anna.PressText("Купить за 60 монет");
  // A tenth of a second lets the request leave but is far too short for the delayed reply, so the
  // pause falls between the two.
  world.Frames(3);
  anna.Pause();
  world.Run(300);
  anna.Resume();
  Settle();
  EXPECT_FALSE(Account().Busy());
  // The timeout frees the client without settling the command. It stays pending until an answer
  // says what happened, and the shop offers to repeat it.
  EXPECT_TRUE(Account().HasPendingEconomyOperation());
  App().Shop().OpenSection("hints");
  anna.PressText("Повторить незавершённый запрос");
  anna.WaitForText("Подсказки в запасе");
  EXPECT_EQ(server.WalletOf("anna"), (Core::WalletBalance{.coins = 340, .hints = 1}));
  EXPECT_EQ(App().Wallet().WalletHints(), 1);
}

TEST_F(SeamsTest, ASignInThatLandsInTheMiddleOfAGuestsModeBringsTheAccountHome) {
  server.Register("anna", "Анна");
  anna.Launch();
  const Mode modes[] = {
      {"solo", [&] { anna.OpenLevel(2); }},
      {"daily", [&] { EnterDaily(); }},
      {"practice race",
       [&] {
         App().Practice().StartPracticeRace();
         anna.WaitFor("the race", [&] { return App().IsPracticeRace() && App().CanPlay(); });
       }},
      {"shop", [&] { App().Shop().OpenShop(); }},
      {"quests", [&] { App().Quests().OpenDailyQuests(); }},
      {"inbox", [&] { App().Inbox().OpenNotifications(); }},
  };
  for (const auto& [mode, enter] : modes) {
    enter();
    world.Frames(3);
    // The guest's own progress is counted before the account's takes its place on the phone, so
    // that the end of the pass can tell whether it came back after the sign-out.
    const int guestLevels = App().progress.GetStats().completed;
    // Logs in on the account client directly, so the guest's mode is still open when the answer
    // arrives.
    Account().Login("anna", ServerRig::Password);
    anna.WaitFor("the sign-in", [&] { return App().HasAccount() && !Account().Busy(); });
    world.Run(2);
    EXPECT_TRUE(App().CloudPlay()) << mode;
    EXPECT_FALSE(App().gameVisible) << mode;
    EXPECT_FALSE(App().IsPracticeRace()) << mode;
    EXPECT_EQ(App().progress.Data().name, "Анна") << mode;
    EXPECT_EQ(anna.SheetKind(), "") << mode;
    EXPECT_TRUE(anna.Enabled("HomeDaily")) << mode;
    // What the guest was playing must not enter the account's queue as a solution.
    EXPECT_EQ(Account().PendingCount(), 0) << mode;

    Account().Logout();
    world.Run(2);
    EXPECT_EQ(App().progress.GetStats().completed, guestLevels) << mode;
  }
  // Nothing in this test forgets sent requests, so this one check covers the six passes together.
  EXPECT_TRUE(anna.network.Sent("/api/runs").empty()) << "no board was begun on the account's behalf";
}

TEST_F(SeamsTest, ACupBidInFlightAtSignOutIsPaidOnceWhenItsPlayerComesBack) {
  LaunchSignedIn(anna, "anna", 2000);
  server.Grant("anna", 0, 10);
  Settle();
  const auto enterCup = [&] {
    anna.PressText("Режимы");
    anna.PressText("Кубок маяков");
    anna.WaitFor("the cup", [&] { return static_cast<bool>(anna.Find("CupBidAmount")); });
  };
  enterCup();
  // The server takes the bid at once; its answer comes after the player has signed out.
  anna.network.FailNext("/bid", Fault::Delay(2));
  anna.Fill("CupBidAmount", "500");
  anna.Press("CupBidSend");
  anna.PressText("Войти: 500 + 5 подсказок");
  // The bid has reached the server and its answer is held for two seconds, so the sign-out falls
  // between the two. The three seconds after it let the late answer arrive while nobody is signed
  // in.
  world.Frames(3);
  Account().Logout();
  world.Run(3);
  EXPECT_FALSE(App().HasAccount());
  // 2000 - 500 = 1500 coins and 10 - 5 = 5 hints: the bid was paid although the phone never showed
  // it.
  EXPECT_EQ(server.WalletOf("anna"), (Core::WalletBalance{.coins = 1500, .hints = 5}));

  anna.SignIn("anna", ServerRig::Password);
  Settle();
  enterCup();
  anna.WaitForText("Вход оплачен");
  // "Вход оплачен" alone does not prove that the phone has dropped the command, so the test also
  // waits for that. A bid taken twice would leave 1000 coins and no hints.
  anna.WaitFor("the bid's confirmation", [&] { return !Account().PendingFeaturedCommand(); });
  Settle();
  EXPECT_EQ(server.WalletOf("anna"), (Core::WalletBalance{.coins = 1500, .hints = 5}));
  EXPECT_EQ(App().Wallet().WalletCoins(), 1500);
}

TEST_F(SeamsTest, ASolutionWhoseVerdictIsLostToASignOutIsVerifiedOnce) {
  LaunchSignedIn(anna, "anna");
  Settle();
  // The server verifies the solution at once; its verdict comes after the player has signed out.
  anna.network.FailNext("/submit", Fault::Delay(2));
  Win(1);
  // Signing out before the submission has left would only test the queue; the case here needs a
  // solution that the server has already received.
  anna.WaitFor("the submission", [&] { return !anna.network.Sent("/submit").empty(); });
  Account().Logout();
  world.Run(3);

  anna.SignIn("anna", ServerRig::Password);
  anna.WaitFor("an empty queue", [&] { return Account().PendingCount() == 0 && !Account().Busy(); });
  world.Run(10);
  EXPECT_EQ(server.WalletOf("anna").coins, 5);
  EXPECT_EQ(App().Wallet().WalletCoins(), 5);
  EXPECT_EQ(static_cast<int>(Account().Progression()->client.best.size()), 1);
  // The first submission lost its verdict, so the solution stayed in the queue and went out again.
  // The server paid 5 coins for the two together.
  EXPECT_EQ(anna.network.Sent("/submit").size(), 2U) << "sent again, and paid once";
}

TEST_F(SeamsTest, ABoardLeftForMinutesByAPauseIsStillVerifiedWhenSolved) {
  LaunchSignedIn(anna, "anna");
  Settle();
  anna.OpenLevel(1);
  anna.Pause();
  // The board stays open for five minutes without a word from the phone. The server must still
  // accept the run afterwards and pay the usual 5 coins.
  world.Run(300);
  anna.Resume();
  Settle();
  EXPECT_TRUE(App().CanPlay());
  anna.SolveBoard();
  anna.WaitForSheet("solo");
  anna.WaitFor("the verdict", [&] { return Account().PendingCount() == 0 && !Account().Busy(); });
  EXPECT_EQ(server.WalletOf("anna").coins, 5);
  EXPECT_EQ(static_cast<int>(Account().Progression()->client.best.size()), 1);
}

}  // namespace
}  // namespace Vusk::Testing
