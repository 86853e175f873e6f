/*
 * Checks how a player's session begins, lasts and ends: registration and login, the sealed session
 * file, the cached profile used without a network, logout, and a token the server no longer
 * accepts. Tests change the phone's files or the network's replies and then look at what the
 * client shows after Crash() or Settle(). Unlike fixtures that sign a player in beforehand, these
 * tests start signed out, so each does its own sign-in or works on the store directly. What one
 * account stored or requested must not reach another.
 */
#include "account/session/session_store.hpp"
#include "account/wire/storm.hpp"
#include "base/lists.hpp"
#include "tests/account/account_test.hpp"

namespace Vusk::Networking {
namespace {

using Session = AccountTest;

// One fixed path for the device, whereas the files reached through FileOf belong to one account.
constexpr const char* SessionFile = "/data/vusk-account-session-v1.secure";

TEST_F(Session, RefusesBadCredentialsWithoutAsking) {
  constexpr const char* BadLogin = "Логин: 3–24 латинские буквы, цифры или _.";
  constexpr const char* BadPassword = "Пароль: от 6 до 12 символов.";
  const struct {
    std::string username, password;
    const char* status;
  } cases[] = {{"ab", Password, BadLogin},
               {"anna", "1234567890123", BadPassword},
               {std::string(25, 'a'), Password, BadLogin},
               {"anna", "😀😀😀😀😀", BadPassword},
               {"an-na", Password, BadLogin},
               {"анна", Password, BadLogin}};
  for (const auto& [username, password, status] : cases) {
    Client().Register(username, password, "");
    EXPECT_EQ(Client().Status(), status) << username << " " << password;
  }
  // Login is looser than registration: 257 characters are refused on the device, while the 13 that
  // Register turned down above are sent to the server to decide.
  Client().Login("anna", std::string(257, 'x'));
  EXPECT_EQ(Client().Status(), "Введи пароль своего аккаунта (от 6 символов).");
  // An empty path matches every request, so this shows that none of the refused attempts reached
  // the network.
  EXPECT_EQ(SentTo(""), 0);

  Client().Login("anna", "1234567890123");
  EXPECT_EQ(SentTo("/api/auth/login"), 1);
}

TEST_F(Session, RegistersOnceAndSurvivesARestartSealed) {
  std::vector<std::string> names;
  const Subscription signedIn = Client().SignedIn.Subscribe(
      [&](const AccountIdentity& account, const AccountProgression&) { names.push_back(account.name); });
  // The login is trimmed and lowered to anna_1, and the displayed name is trimmed too. The second
  // Register comes while the first is in flight and is dropped, so SignedIn fires once.
  Client().Register("  Anna_1 ", Password, " Анна ");
  Client().Register("anna_2", Password, "");
  EXPECT_TRUE(Client().Busy());
  Settle();
  EXPECT_EQ(names, std::vector<std::string>{"Анна"});
  EXPECT_EQ(Client().Status(), "Профиль подключён · результаты проверяет сервер");

  const std::string token = Client().Bearer();
  // Looks through every stored file, not just the session's, for the token or password in plain
  // text. The token must still come back after the crash, so it is stored in sealed form.
  for (const auto& [path, text] : phone.files.contents) {
    EXPECT_EQ(text.find(token), std::string::npos) << path;
    EXPECT_EQ(text.find(Password), std::string::npos) << path;
  }
  Crash();
  EXPECT_EQ(Client().Bearer(), token);
  EXPECT_EQ(Client().Account()->username, "anna_1");
  EXPECT_TRUE(Client().ProfileFresh() && Client().EconomyFresh());
}

TEST_F(Session, StartsOfflineFromItsCacheAndRetriesEveryTenSeconds) {
  SignIn("anna", 70);
  Solve(1);
  Settle();
  // The first fault meets the request made at start, the second the retry about 10 seconds later.
  // After that the server answers truly.
  phone.network.FailNext("/api/account", Fault::LoseRequest());
  phone.network.FailNext("/api/account", Fault::Garbage());
  Crash();
  EXPECT_EQ(Client().Status(), "Нет связи · профиль из последней синхронизации, новые решения в очереди");
  // The 70 starting coins and 5 for the first clear, shown from the cache since the server has not
  // answered.
  EXPECT_EQ(Client().Economy()->wallet.coins, 75);
  EXPECT_EQ(Client().Progression()->client.best.size(), 1U);
  EXPECT_FALSE(Client().ProfileFresh() || Client().EconomyFresh());

  // At 17 seconds the start and one retry have been made, and the next is due at about 20. A
  // garbled reply that triggered an immediate retry would show here as a third request.
  world.Run(17);
  EXPECT_EQ(SentTo("/api/account"), 2) << "An unreadable reply waits like a failure";
  EXPECT_EQ(Client().Status(), "Не удалось прочитать профиль сервера.");
  world.Run(3);
  EXPECT_TRUE(Client().ProfileFresh());
}

TEST_F(Session, TakesNeitherTheCacheNorTheProfileOfAnotherAccount) {
  const auto boris = SignIn("boris", 900);
  Client().Logout();
  const auto anna = SignIn("anna");
  // Plants boris's cache under anna's name and lets the server's answer be his profile, both well
  // formed. The client has to compare the account inside them with its own; if it took either,
  // Economy() would show his 900 coins and not null.
  phone.files.contents[FileOf(anna, ".verified-cache.json")] = phone.files.Read(FileOf(boris, ".verified-cache.json"));
  phone.network.FailNext("/api/account", Fault::Garbage(server.Get("/api/account", boris.token).body));
  Crash();
  EXPECT_EQ(Client().Status(), "Не удалось прочитать профиль сервера.");
  EXPECT_EQ(Client().AccountId(), anna.id);
  EXPECT_EQ(Client().Economy(), nullptr);
}

TEST_F(Session, AProfileWhoseProgressionLacksItsVerifiedPartIsNotTaken) {
  const auto anna = SignIn("anna");
  Solve(1);
  Settle();
  std::string reply = server.Get("/api/account", anna.token).body;
  const std::string part = R"("progression":{"client":)";
  // The edit depends on this exact text being in the reply. Without the check a change of format
  // would fail inside replace() with npos and not say why.
  ASSERT_NE(reply.find(part), std::string::npos);
  // Renaming the key leaves valid JSON in which the verified part is absent. Read as an empty
  // progression it would wipe the cleared level, so the whole profile must be refused.
  reply.replace(reply.find(part), part.size(), R"("progression":{"elsewhere":)");
  phone.network.FailNext("/api/account", Fault::Garbage(reply));
  Client().Refresh();
  Settle();
  EXPECT_EQ(Client().Status(), "Не удалось прочитать профиль сервера.");
  EXPECT_EQ(Client().Progression()->client.best.size(), 1U);
}

TEST_F(Session, LogoutRevokesTheTokenButWaitsForACommand) {
  SignIn("anna");
  const std::string token = Client().Bearer();
  Client().ClaimDailyReward({});
  // A claim is still in flight, so this logout is ignored and the player stays signed in. The same
  // call works once the claim has settled.
  Client().Logout();
  EXPECT_TRUE(Client().IsSignedIn());
  Settle();

  Client().Logout();
  Settle();
  EXPECT_EQ(Client().Status(), "Практика на устройстве");
  EXPECT_EQ(Client().Economy(), nullptr);
  EXPECT_FALSE(phone.files.Exists(SessionFile));
  // Asks the server with the old token, since clearing the phone alone would leave the token
  // usable.
  EXPECT_EQ(server.Get("/api/account", token).status, Server::Status::Unauthorized);
}

TEST_F(Session, EndsWhereverTheServerRefusesTheToken) {
  const struct {
    std::function<void()> act;
    const char* status;
  } cases[] = {{[&] { Client().Refresh(); }, "Сессия истекла. Войди снова."},
               {[&] { Solve(1); }, "Войди снова, чтобы синхронизировать результаты."},
               {[&] { Client().RequestQuests({}); }, "Сессия истекла. Войди снова, чтобы получить задания."},
               {[&] { Client().RequestNotifications(); }, "Сессия истекла. Войди снова, чтобы получить уведомления."},
               {[&] { Client().RefreshRewarded({}); }, "Сессия истекла. Войди снова."},
               {[&] { Client().LoadPlayerProfile(); }, "Сессия истекла. Войди снова."},
               {[&] { Client().LoadPlayerHistory("cup"); }, "Сессия истекла. Войди снова."},
               {[&] { Client().RequestDaily({}); }, "Сессия истекла. Войди снова."}};
  server.Register("anna");
  // The account is registered once, and each case logs in again because the previous one ended its
  // session. Every feature must end the session, stop being busy and leave its own text in the
  // status.
  for (const auto& [act, status] : cases) {
    Login("anna");
    RevokeToken();
    act();
    Settle();
    EXPECT_FALSE(Client().IsSignedIn() || Client().Busy()) << status;
    EXPECT_EQ(Client().Status(), status);
  }
  // The solution from the second case was refused with its token but stayed queued. A later login
  // sent it, which paid the 5 coins for a first clear.
  EXPECT_EQ(server.WalletOf("anna").coins, 5) << "The solution waited for the next sign-in";
}

TEST_F(Session, LateRepliesForOneAccountNeverTouchTheNext) {
  const auto anna = SignIn("anna", 500);
  server.Register("boris");
  Client().BeginRun(Level(1));
  // The run must be open on the server before the delays begin, so that finishing it sends the
  // submission straight away.
  Settle();
  // An empty path delays every reply by 8 seconds, so all of anna's requests below are answered
  // after boris has signed in.
  phone.network.FailAlways("", Fault::Delay(8));
  const Heard<bool> quests;
  Client().RequestQuests(quests);
  Client().RequestNotifications();
  Client().LoadPlayerProfile();
  Client().LoadLeaderboard("stars");
  Finish(Level(1));
  world.Frames(2);
  ASSERT_EQ(SentTo("/submit"), 1);
  // Ends the delay for new requests, so that boris's login is quick while anna's replies are still
  // on their way.
  phone.network.StopFailing();

  Client().Logout();
  Login("boris");
  int verified = 0;
  const Subscription counting = Client().Verified.Subscribe([&](const AccountProgression&) { ++verified; });
  // Ten seconds outlast the 8-second delay, so the late replies do arrive during boris's session
  // and have to be ignored.
  world.Run(10);
  EXPECT_EQ(verified, 0);
  EXPECT_FALSE(quests.Arrived());
  EXPECT_EQ(Client().Economy()->wallet.coins, 0);
  EXPECT_TRUE(Client().Progression()->client.best.empty());
  EXPECT_TRUE(Client().Notifications()->items.empty());
  EXPECT_FALSE(Client().DailyQuests() || Client().PlayerProfile() || Client().Leaderboard());
  EXPECT_FALSE(Client().QuestsBusy() || Client().PlayerProfileBusy() || Client().NotificationsBusy());
  EXPECT_EQ(SentTo("/submit"), 1);

  Client().Logout();
  Login("anna");
  EXPECT_EQ(Client().PendingCount(), 0);
  // The submission reached the server although its reply was ignored: 500 + 5, paid once and seen
  // when anna returns.
  EXPECT_EQ(Client().Economy()->wallet.coins, 505);
}

TEST_F(Session, LastsForTheProcessWhenItCannotBeSealed) {
  // Without the key store the session lives in memory alone. Deleting the account is refused as
  // well, because a deletion cut short could not be resumed after a restart without a saved
  // session.
  phone.keyStore.available = false;
  SignIn("anna");
  EXPECT_TRUE(Contains(phone.log.warnings,
                       "VUSK account session cannot be saved securely; login will be required on restart."));
  EXPECT_EQ(Ask(&AccountClient::DeleteAccount, Password, true).message,
            "Не удалось безопасно сохранить сессию для восстановления запроса. Аккаунт не удалён.");
  Crash();
  EXPECT_FALSE(Client().IsSignedIn());
}

TEST_F(Session, StoreGivesNothingForADamagedFileAndKeepsNoStaleOne) {
  const AccountSessionStore store(phone.GetHost());
  ASSERT_TRUE(store.Save({.token = "first", .expiresAt = 7, .economy = Core::EconomyState{}}));
  EXPECT_EQ(store.Load()->expiresAt, 7);
  // The economy passed to Save() does not come back from Load(), so a balance cannot be restored
  // from the session file.
  EXPECT_FALSE(store.Load()->economy);

  std::string& sealed = phone.files.contents[SessionFile];
  char& digit = sealed[sealed.size() - 12];
  // Swaps in a different character whatever was there, so the seal is certain to be damaged.
  digit = digit == 'A' ? 'B' : 'A';
  EXPECT_FALSE(store.Load());

  phone.files.FailWrites();
  EXPECT_FALSE(store.Save({.token = "second"}));
  // A failed save also removes the earlier file. Otherwise the next start would return to a
  // session that has since been replaced.
  EXPECT_FALSE(phone.files.Exists(SessionFile));
}

TEST_F(Session, AnIsolatedCheckLeavesThePlayersSessionAlone) {
  SignIn("anna");
  phone.arguments = {"--vusk-smoke=/out"};
  phone.Restart();
  // Taken after the restart in the isolated mode, so that any later difference comes from what
  // boris does below.
  const auto before = phone.files.contents;
  EXPECT_FALSE(Client().IsSignedIn());
  SignIn("boris");
  Solve(1);
  EXPECT_TRUE(Ask(&AccountClient::ClaimDailyReward).value);
  Client().Logout();
  // The tournament medal files are left out of the comparison. All other files must have existed
  // before with the same text, so a new file fails the check as surely as a changed one.
  std::erase_if(phone.files.contents, [](const auto& file) {
    return file.first.ends_with(".tournament-medals.json") || file.first.ends_with(".tournament-medals.json.backup");
  });
  for (const auto& [path, text] : phone.files.contents) {
    EXPECT_TRUE(before.contains(path) && before.at(path) == text) << path;
  }
  EXPECT_TRUE(phone.files.Exists(SessionFile));
}

TEST_F(Session, NoStoredFileIsEverWrittenInPlace) {
  std::set<std::string> written;
  // The hook returns false and so fails nothing; it only watches the writes. It is installed
  // before SignIn so that the first save of the session is seen too.
  phone.files.fails = [&](FileOperation operation, const std::string& path) {
    if (operation == FileOperation::Write) {
      EXPECT_TRUE(path.ends_with(".tmp")) << path;
      written.insert(path);
    }
    return false;
  };
  const auto anna = SignIn("anna");
  Solve(1);
  // This request and the deletion below are made for the files they write: the check at the end
  // expects each kind to have gone through a .tmp name.
  Client().RequestFeatured<StormEnvelope>("/api/storm/start", "{}", {});
  Ask(&AccountClient::DeleteAccount, Password, true);
  // Removes the hook, which holds a reference to the local set, before the set is examined and
  // goes out of scope.
  phone.files.StopFailing();
  EXPECT_TRUE(written.contains(std::string(SessionFile) + ".tmp"));
  for (const std::string kind :
       {".verified-cache", ".replays", ".delete-account", ".featured-v019", ".tournament-medals"}) {
    EXPECT_TRUE(written.contains(FileOf(anna, kind + ".json.tmp"))) << kind;
  }
}

}  // namespace
}  // namespace Vusk::Networking
