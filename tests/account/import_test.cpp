/*
 * Checks how solutions from a guest archive are chosen, sent and credited to an account. Selection
 * is tested as a plain function. The rest runs through a client whose pending request lives in a
 * file bound to one player, so that it outlasts lost replies, restarts and other sessions.
 * Completion is observed through an event whose totals the tests compare with the server's wallet.
 */
#include "account/runs/import_command.hpp"
#include "tests/account/account_test.hpp"

namespace Vusk::Networking {
namespace {

constexpr const char* ImportFile = ".guest-import.json";

// Spells a replay with one letter per action, so "um" is an undo followed by a move. A letter
// outside the table makes at() throw.
Core::GuestReplay Journal(const char* kind, int levelId, std::string_view letters) {
  const std::map<char, const char*> types = {
      {'m', "move"}, {'u', "undo"}, {'r', "reset"}, {'h', "hint"}, {'?', "jump"}};
  Core::GuestReplay replay{kind, levelId};
  for (const char letter : letters) {
    replay.actions.push_back({types.at(letter)});
  }
  return replay;
}

// Level 3 has seven moves against a verified 3, yet it is taken: four fall to the reset and one to
// the undo, leaving 2. Level 2 merely equals its best and is dropped. The journal "um" passes for
// level 7, which has no verified best, but not for level 4, which has one. Level 8 has no best
// either, but its 301 moves are refused. Campaign levels come out by id, ahead of the expedition
// that was listed first.
TEST(ImportSelection, TakesWhatBeatsTheVerifiedResultCampaignFirst) {
  const VerifiedProgress verified{.best = {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}};
  const auto selected =
      SelectForImport({Journal("expedition", 1, "m"), Journal("campaign", 7, "um"), Journal("campaign", 2, "mmm"),
                       Journal("campaign", 3, "mmmmrmhmum"), Journal("campaign", 4, "um"), Journal("campaign", 5, "m?"),
                       Journal("campaign", 8, std::string(301, 'm'))},
                      verified);
  std::vector<int> ids;
  std::ranges::transform(selected, std::back_inserter(ids), &Core::GuestReplay::levelId);
  EXPECT_EQ(ids, (std::vector{3, 7, 1}));
}

class Import : public AccountTest {
 protected:
  // Replays the level's own solution, so that the server has a reason to accept the entry.
  static Core::GuestReplay Solved(int levelId) {
    Core::GuestReplay replay{"campaign", levelId};
    for (const int chipId : Level(levelId).solution) {
      replay.actions.push_back({"move", chipId});
    }
    return replay;
  }
  /// Runs until the import reports, and gives accepted, first clears, coins and rejected.
  std::vector<int> Totals(const std::function<void()>& begin = [] {}) {
    std::vector<int> totals;
    // Subscribing before begin() catches a report however early it comes. An empty vector means no
    // report yet, so a report of four zeros still ends the wait.
    const Subscription completed = Client().GuestImportCompleted.Subscribe(
        [&](const GuestImportSummary& s) { totals = {s.accepted, s.firstClears, s.coins, s.rejected}; });
    begin();
    EXPECT_TRUE(world.RunUntil([&] { return !totals.empty(); }));
    return totals;
  }

  const Testing::TestPlayer anna = SignIn("anna");
};

TEST_F(Import, CountsEachEntryOnceAcrossALostReplyAndARestart) {
  // The empty fault lets the first request through undisturbed, and the following ones lose their
  // replies until StopFailing.
  phone.network.FailNext("/import", {});
  phone.network.FailAlways("/import", Fault::LoseReply());
  Client().ImportGuest({Solved(3), Solved(1), Journal("campaign", 4, "r"), Solved(2)});
  Settle();
  EXPECT_EQ(Client().Status(), "Перенос ждёт подключения. Запрос можно безопасно повторить.");
  Crash();
  phone.network.StopFailing();

  // The totals span the restart: three solutions at 5 coins each make 15, and the lone reset for
  // level 4 is the rejected one.
  EXPECT_EQ(Totals(), (std::vector{3, 3, 15, 1}));
  EXPECT_EQ(Client().Status(), "Перенесено решений: 3. Неподтверждённые отметки сохранены в локальной практике.");
  EXPECT_EQ(server.WalletOf("anna").coins, 15);
  EXPECT_FALSE(Client().HasGuestImport() || HasFile(anna, ImportFile));
  // Level 1 is verified by now, so nothing is left to import, yet completion is still reported
  // with zeros.
  EXPECT_EQ(Totals([&] { Client().ImportGuest({Solved(1)}); }), (std::vector{0, 0, 0, 0}));
}

TEST_F(Import, WaitsThroughAnotherPlayersSessionForItsOwn) {
  server.Register("boris");
  phone.network.FailAlways("/import", Fault::LoseRequest());
  Client().ImportGuest({Solved(1), Solved(2)});
  Settle();
  Client().Logout();
  phone.network.StopFailing();

  Login("boris");
  world.Run(10);
  // The saved import belongs to anna, so boris neither sees it nor sends it. The single request
  // counted below is her lost one.
  EXPECT_FALSE(Client().HasGuestImport());
  EXPECT_EQ(SentTo("/import"), 1);
  EXPECT_EQ(server.WalletOf("boris").coins, 0);
  Client().Logout();

  EXPECT_EQ(Totals([&] { Login("anna"); }), (std::vector{2, 2, 10, 0}));
  EXPECT_EQ(server.WalletOf("anna").coins, 10);
}

TEST_F(Import, RepeatsAnEntryUntilItsReceiptIsSound) {
  // One first clear must read as 1 accepted, 1 first clear and 5 coins, under the request's own id
  // and with an economy attached. Each forgery breaks one of these.
  const std::function<void(ImportEnvelope&)> forgeries[] = {
      [](ImportEnvelope& e) { e.import_->accepted = 0; }, [](ImportEnvelope& e) { e.import_->firstClears = 2; },
      [](ImportEnvelope& e) { e.import_->coins = 6; }, [](ImportEnvelope& e) { e.import_->requestId += "0"; },
      [](ImportEnvelope& e) { e.economy.reset(); }};
  for (const auto& forge : forgeries) {
    Tamper("/import", forge);
    Client().ImportGuest({Solved(1)});
    Settle();
    EXPECT_EQ(Client().Status(), "Не удалось прочитать подтверждение переноса. Повторим запрос.");
  }
  // The unconfirmed import of level 1 is still pending, so it is finished instead of the new pair:
  // the totals cover one entry, and the six like requests are five refused receipts and this one.
  EXPECT_EQ(Totals([&] { Client().ImportGuest({Solved(1), Solved(2)}); }), (std::vector{1, 1, 5, 0}));
  EXPECT_TRUE(SentAlike("/import", 6));
}

TEST_F(Import, ReportsOnlyWhatIsOnDisk) {
  phone.files.FailWrites(ImportFile);
  Client().ImportGuest({Solved(1)});
  EXPECT_EQ(Client().Status(), "Не удалось сохранить запрос переноса. Решения остались в гостевом архиве.");
  // The request has to be on disk before it is sent, otherwise a restart could not repeat it.
  EXPECT_EQ(SentTo("/import"), 0);

  phone.files.StopFailing();
  Client().ImportGuest({Solved(1)});
  phone.files.FailWrites(ImportFile);
  Settle();
  EXPECT_EQ(Client().Status(), "Решение подтверждено. Не удалось сохранить квитанцию; повтор запроса безопасен.");
  // The import is now confirmed but its file cannot be removed, so completion stays unannounced.
  // Totals subscribes later and would wait in vain had the event already fired.
  FailRemovals();
  world.Run(5);
  EXPECT_EQ(Client().Status(), "Перенос подтверждён. Завершим сохранение квитанции после восстановления хранилища.");
  phone.files.StopFailing();
  EXPECT_EQ(Totals(), (std::vector{1, 1, 5, 0}));
}

TEST_F(Import, IgnoresAFileThatItCouldNotHaveWritten) {
  // In turn: a file of another owner, a replay kind that is not imported, and totals that claim 6
  // coins where one first clear gives 5.
  const ImportCommand commands[] = {{"boris", "request-1", {Solved(1)}},
                                    {anna.id, "request-1", {Journal("daily", 1, "m")}},
                                    {anna.id, "request-1", {Solved(1)}, {.accepted = 1, .firstClears = 1, .coins = 6}}};
  for (const ImportCommand& command : commands) {
    phone.files.contents[FileOf(anna, ImportFile)] = ToJson(command);
    Crash();
    EXPECT_EQ(SentTo("/import"), 0) << ToJson(command);
  }
}

}  // namespace
}  // namespace Vusk::Networking
