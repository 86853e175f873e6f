/*
 * Drives a real account client against a simulated phone, network and server to check the queue of
 * solved and abandoned runs. A solution goes from the client into a queue file on the phone, then
 * to the server in passes that repeat until it gets a readable answer, and the tests read both
 * ends: PendingCount() and the stored file here, the wallet and request counts there. The network
 * does not move until the world is run, so faults must be set before Settle(), world.Run() or
 * Await() lets a request out. Crash() discards what was held in memory, so whatever is still there
 * afterwards came from the files.
 */
#include "account/runs/run_queue.hpp"
#include "account/storage/owned_file.hpp"
#include "base/lists.hpp"
#include "tests/account/account_test.hpp"

namespace Vusk::Networking {
namespace {

constexpr const char* QueueFile = ".replays.json";

class Runs : public AccountTest {
 protected:
  // Reads the file itself and not the client's memory, so a test sees what a restart would find.
  // An unreadable file makes value() throw, so it cannot pass for an empty queue.
  ReplayQueue Stored() const { return FromJson<ReplayQueue>(phone.files.Read(FileOf(anna, QueueFile))).value(); }
  // Runs use inside the client's callback, while the ticket for the daily level has just been
  // handed over, and only then records the answer for Await. On failure level is empty and use is
  // not called, which is why a test that expects a failure may pass {}; calling an empty
  // std::function would throw.
  std::optional<Core::Level> FetchDaily(const std::function<void(const Core::Level&)>& use) {
    const Heard<std::optional<Core::Level>> heard;
    Client().RequestDaily([&](const std::optional<Core::Level>& level, const std::string& message) {
      if (level) {
        use(*level);
      }
      heard(level, message);
    });
    return Await(heard).value;
  }

  const Testing::TestPlayer anna = SignIn("anna");
};

TEST_F(Runs, SolutionsMadeOfflineAreVerifiedLaterOnce) {
  phone.network.unplugged = true;
  for (const int id : {1, 2, 3}) {
    Solve(id);
  }
  // A run begun with one move and not finished. After the crash it must turn up in abandons and
  // not among the three pending solutions.
  Client().BeginRun(Level(4));
  Client().Record(Core::ActionType::Move, Level(4).solution.front());
  Settle();
  EXPECT_EQ(Client().Status(), "Нет связи · решения сохраняются в очереди на этом устройстве");
  Crash();
  EXPECT_EQ(Client().PendingCount(), 3);
  EXPECT_EQ(Stored().abandons.size(), 1U);

  std::vector<std::string> statuses;
  // Status() is read at the moment of each reward, because the next submission overwrites it. The
  // count in the text falls from 2 to 1 and then disappears with the last solution.
  const Subscription rewards =
      Client().CampaignRewardReceived.Subscribe([&](int) { statuses.push_back(Client().Status()); });
  phone.network.unplugged = false;
  // The server handles this submission but its answer is lost, so the client has to send the same
  // solution again without earning a second reward.
  phone.network.FailNext("/submit", Fault::LoseReply());
  world.Run(20);
  EXPECT_EQ(statuses, (std::vector<std::string>{"Первое прохождение: +5 монет · ещё в очереди: 2",
                                                "Первое прохождение: +5 монет · ещё в очереди: 1",
                                                "Первое прохождение: +5 монет"}));
  // Three solutions and one repeat make 4 submissions, yet the wallet holds 3 × 5 = 15 coins, so
  // the repeat was not paid.
  EXPECT_EQ(SentTo("/submit"), 4);
  EXPECT_EQ(server.WalletOf("anna").coins, 15);
  EXPECT_EQ(Client().Economy()->wallet.coins, 15);
  EXPECT_EQ(Client().Progression()->client.best.size(), 3U);
  EXPECT_TRUE(Stored().runs.empty() && Stored().abandons.empty());
}

TEST_F(Runs, AnUnreadableReplyIsRetriedAndLosesNoSolution) {
  // Faults for the same path queue up and are used one per request. The first two spoil the
  // opening of the run and the next two its submission, which gives the four failed passes counted
  // below.
  phone.network.FailNext("/api/runs", Fault::Garbage());
  phone.network.FailNext("/api/runs", Fault::Garbage("{}"));
  phone.network.FailNext("/submit", Fault::Garbage("{}"));
  // A progression without its verified part reads as an empty one, which would wipe what the profile shows.
  phone.network.FailNext("/submit", Fault::Garbage(R"({"progression":{"medals":[]},"result":{"levelId":1}})"));
  Solve(1);
  for (int pass = 0; pass < 4; ++pass) {
    // The first pass is due at once and later ones after a wait of up to 5 seconds, so every turn
    // of the loop meets one spoiled reply. The run after the loop is the fifth pass and gets a
    // true answer.
    world.Run(pass == 0 ? 1 : 5);
    EXPECT_EQ(Client().Status(), "Не удалось прочитать подтверждение. Повторим отправку.") << pass;
    EXPECT_EQ(Client().PendingCount(), 1);
  }
  world.Run(5);
  EXPECT_EQ(Client().Progression()->client.best.size(), 1U);
}

TEST_F(Runs, WhatTheServerRefusesIsDroppedWithoutHoldingUpTheRest) {
  Core::Level altered = Level(1);
  // A par one higher than the server's is enough to make the boards differ, so the finished run is
  // kept as practice and not rewarded.
  ++altered.par;
  Client().BeginRun(altered);
  Finish(altered);
  Settle();
  EXPECT_EQ(Client().Status(), "Поле отличается от серверного. Эта попытка сохранена как локальная практика.");

  Solve(400);
  Client().BeginRun(Level(1));
  // Submits a run with no recorded actions, which the server cannot accept as a solution. It is
  // queued between level 400 and a proper solution of level 1 to show that refusals do not block
  // what follows them.
  Client().SubmitRun();
  Solve(1);
  phone.network.FailNext("/abandon", Fault::Answer(404));
  world.Run(8);
  // Level 1 at par is the sole entry, so neither level 400 nor the empty run was counted.
  EXPECT_EQ(Client().Progression()->client.best, (std::vector<Core::BestEntry>{{1, Level(1).par}}));
  EXPECT_EQ(SentTo("/abandon"), 3);
  EXPECT_TRUE(Stored().runs.empty() && Stored().abandons.empty());
}

TEST_F(Runs, ASolutionMadeDuringAPassIsSentAtOnce) {
  phone.network.FailNext("/api/runs", Fault::Delay(1));
  Solve(1);
  // Two frames let the pass start and wait on its delayed reply, so the second solution arrives in
  // the middle of it. The 2 seconds that follow are shorter than the 5-second retry wait, so a
  // solution left for a later pass would still be pending.
  world.Frames(2);
  Solve(2);
  world.Run(2);
  EXPECT_EQ(Client().PendingCount(), 0);
}

TEST_F(Runs, AnOverlongJournalBecomesPractice) {
  Client().BeginRun(Level(1));
  // The hint does not use up the allowance: the run is still active after Dawdle(MaxActions) and
  // ends with the one after it. The abandoned record then holds exactly MaxActions, without the
  // action that overflowed.
  Client().Record(Core::ActionType::Hint);
  Dawdle(MaxActions);
  ASSERT_NE(Client().ActiveRun(), nullptr);
  Dawdle(1);
  EXPECT_EQ(Client().ActiveRun(), nullptr);
  EXPECT_EQ(Client().Status(), "Очень длинная попытка сохранится только как практика.");
  EXPECT_EQ(Count(Stored().abandons.at(0).actions), MaxActions);
}

TEST_F(Runs, AFullQueueTakesNoNewRun) {
  // The bound is inclusive, so this solves one more than the queue can hold. Nothing is settled in
  // between, which keeps the queue from draining, and the last solution is the one turned away.
  for (int i = 0; i <= MaxPending; ++i) {
    Solve(1);
  }
  EXPECT_EQ(Client().PendingCount(), MaxPending);
  EXPECT_EQ(Client().Status(), "Очередь облака заполнена. Подключись и синхронизируй результаты.");
  EXPECT_EQ(Ask<std::optional<Core::Level>>(&AccountClient::RequestDaily).message,
            "Сначала синхронизируй решения в очереди.");
}

TEST_F(Runs, AreStartedWithTheKindOfTheirLevel) {
  const struct {
    int level;
    const char *date, *week, *kind;
  } cases[] = {{1, "", "", "campaign"},
               {1001, "", "", "expedition"},
               {1, "2026-03-11", "", "daily"},
               {1, "2026-03-11", "2026-03-09", "weekly"}};
  for (const auto& [level, date, week, kind] : cases) {
    Client().BeginRun(Level(level), date, week);
    EXPECT_EQ(Client().ActiveRun()->start.kind, kind);
  }
}

TEST_F(Runs, ADamagedQueueFallsBackOnItsBackup) {
  phone.network.unplugged = true;
  Solve(1);
  Client().CancelRun();
  // The main copy no longer parses, so the one pending solution can come only from the backup. The
  // broken text is set aside under .corrupt and not discarded.
  phone.files.contents[FileOf(anna, QueueFile)] = "{broken";
  Crash();
  EXPECT_EQ(Client().PendingCount(), 1);
  EXPECT_EQ(phone.files.Read(FileOf(anna, ".replays.json.corrupt")), "{broken");
}

TEST_F(Runs, NoFlippedOrCutByteInEitherCopyOfTheQueueLosesASolution) {
  phone.network.unplugged = true;
  Solve(1);
  Solve(2);
  Settle();
  const std::string path = FileOf(anna, QueueFile);
  const std::map<std::string, std::string> before = phone.files.contents;
  const std::string runs = ToJson(Stored().runs);
  const std::string stored = before.at(path);
  // The sweep relies on both copies being equal at the start: whichever is damaged, the other
  // still holds both solutions.
  ASSERT_EQ(before.at(path + ".backup"), stored);
  // The seal at the start byte by byte, and then the record at a stride that meets every kind of field.
  std::vector<std::size_t> places;
  // Offsets run 0, 1, 2 … 90 and then 97, 104 and so on.
  for (std::size_t at = 0; at < stored.size(); at += at < 90 ? 1 : 7) {
    places.push_back(at);
  }
  for (const std::string& damaged : {path, path + ".backup"}) {
    for (const std::size_t at : places) {
      for (const bool cut : {false, true}) {
        // The previous turn's restart may have repaired or set aside files, so the whole disk is
        // put back before the next damage.
        phone.files.contents = before;
        std::string& bytes = phone.files.contents[damaged];
        // A cut keeps the first at bytes, and so leaves an empty file at 0. A flip by a nonzero
        // mask always changes the byte: '{' (0x7B) becomes '!' (0x21). The void cast gives both
        // branches the same type.
        cut ? bytes.resize(at) : void(bytes[at] = static_cast<char>(bytes[at] ^ 0x5A));
        Crash();
        // The pause follows the restart so that the main file can be read back as the client
        // leaves it, with its seal intact, whichever copy was damaged.
        Client().OnPause(true);
        const auto kept = FromJson<ReplayQueue>(UnsealedText(phone.files.Read(path)).value_or(""));
        ASSERT_TRUE(kept) << damaged << " " << at << " " << cut;
        ASSERT_EQ(ToJson(kept->runs), runs) << damaged << " " << at << " " << cut;
      }
    }
  }
  EXPECT_TRUE(phone.log.errors.empty());
}

TEST_F(Runs, AQueueAndBackupWrittenWithoutAChecksumStillLoad) {
  phone.network.unplugged = true;
  Solve(1);
  const std::string path = FileOf(anna, QueueFile);
  // Taking the text out of its seal gives the plain record, which serves below as a file without a
  // checksum. The older one holds one solution and the newer two, so the pending count tells which
  // copy was loaded.
  const std::string older = UnsealedText(phone.files.Read(path)).value();
  Solve(2);
  const std::string newer = UnsealedText(phone.files.Read(path)).value();
  for (const auto& [main, backup, pending] : {std::tuple{newer, older, 2}, {"{broken", older, 1}}) {
    phone.files.contents[path] = main;
    phone.files.contents[path + ".backup"] = backup;
    Crash();
    EXPECT_EQ(Client().PendingCount(), pending);
  }
}

TEST_F(Runs, UnreadableQueueFilesAreMovedAsideAndNeverOverwritten) {
  const std::string path = FileOf(anna, QueueFile);
  phone.files.contents[path] = "{main";
  phone.files.contents[path + ".backup"] = "{backup";
  // Only moves to a .corrupt name fail. The client then has nowhere to put the unreadable files,
  // so it must refuse to save and leave both as they were.
  phone.files.fails = [](FileOperation, const std::string& target) { return target.ends_with(".corrupt"); };
  Crash();
  Client().BeginRun(Level(1));
  EXPECT_EQ(phone.files.Read(path), "{main");
  EXPECT_EQ(phone.files.Read(path + ".backup"), "{backup");
  EXPECT_TRUE(Contains(phone.log.warnings, "VUSK replay queue could not be saved."));

  phone.files.StopFailing();
  // With the disk working again, the next save moves both files aside first and then writes the
  // new solution.
  Finish(Level(1));
  EXPECT_EQ(phone.files.Read(path + ".corrupt"), "{main");
  EXPECT_EQ(phone.files.Read(path + ".backup.corrupt"), "{backup");
  EXPECT_EQ(Stored().runs.size(), 1U);
}

TEST_F(Runs, TheDailyLevelIsPlayedInTheRunThatItsTicketOpened) {
  const auto daily = FetchDaily([&](const Core::Level& level) { Client().BeginRun(level, level.dailyDate); });
  ASSERT_TRUE(daily);
  // The id is there before anything is settled, because the run takes over the ticket already
  // opened and does not ask for another.
  EXPECT_NE(Client().ActiveRun()->id, "");
  Finish(*daily);
  Settle();
  EXPECT_EQ(Client().Progression()->client.dailyDates, std::vector<std::string>{"2026-03-11"});
  EXPECT_EQ(SentTo("/api/runs"), 2) << "The ticket and the submission";
}

// Covers three ways for a ticket to go unused: another level is begun instead, the ticket is
// discarded outright, and the reply that carried it is lost, so the player never receives the
// level. Three abandons reach the server and none stays queued.
TEST_F(Runs, ADailyTicketThatIsNotUsedIsAbandoned) {
  FetchDaily([&](const Core::Level&) { Client().BeginRun(Level(1)); });
  FetchDaily([&](const Core::Level&) { Client().DiscardPreparedDaily(); });
  world.Run(6);
  phone.network.FailNext("/api/runs", Fault::LoseReply());
  EXPECT_FALSE(FetchDaily({}));
  world.Run(6);
  EXPECT_EQ(SentTo("/abandon"), 3);
  EXPECT_TRUE(Stored().abandons.empty());
}

}  // namespace
}  // namespace Vusk::Networking
