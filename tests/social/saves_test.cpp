/*
 * Checks which save the player is on, the guest's or the account's, and what each keeps through
 * restarts, lost connections, damaged files and over-long runs. Wins in an account wait in a queue
 * until the server verifies them, while a guest's wins keep their journal of actions in the save
 * itself. Most tests give the two saves different progress, so the campaign frontier, one past the
 * last solved level, tells which save is in use. After progress is made directly on the server,
 * the phone has to sync before it knows of it.
 */
#include "app/play/board_play.hpp"
#include "player/saves/run_journal.hpp"
#include "player/saves/save_switcher.hpp"
#include "tests/social/social_test.hpp"

namespace Vusk::Testing {
namespace {

class SavesTest : public SocialTest {
 protected:
  // Counts what the server has confirmed, not the wins that still await a verdict.
  [[nodiscard]] int VerifiedLevels() const { return static_cast<int>(Account().Progression()->client.best.size()); }
  // Reads the save now in use, so after a sign-in these are no longer the guest's replays.
  [[nodiscard]] const std::vector<Core::GuestReplay>& Replays() const { return App().progress.Data().guestReplays; }
};

TEST_F(SavesTest, TheSessionAndItsSaveOutliveARestartAndSignOutBringsTheGuestBack) {
  const TestPlayer player = server.Register("anna", "Анна");
  // Seven levels in the account against two for the guest: frontier 8 means the account's save, 3
  // the guest's.
  server.ClearCampaign(player, 7);
  anna.Launch().progress.Data().sound = false;
  anna.ClearCampaign(2);
  anna.SignIn("anna", ServerRig::Password);
  EXPECT_EQ(App().progress.CampaignFrontier(), 8);
  EXPECT_FALSE(App().progress.Data().sound);

  // Stopped before the restart, so the session, the name and the frontier can only come from the
  // phone's files.
  server.Stop();
  anna.Launch();
  EXPECT_TRUE(App().CloudPlay());
  EXPECT_EQ(App().progress.CampaignFrontier(), 8);
  EXPECT_EQ(App().progress.Data().name, "Анна");
  EXPECT_EQ(anna.ToastText(), "Офлайн-практика профиля. Решения отправятся после подключения.");

  Settle();
  OpenAccountSheet();
  anna.PressText("Выйти из аккаунта");
  EXPECT_FALSE(App().HasAccount());
  EXPECT_EQ(App().progress.CampaignFrontier(), 3);
}

TEST_F(SavesTest, PlayWithTheServerDownIsVerifiedWhenItIsBack) {
  LaunchSignedIn(anna, "anna");
  server.Stop();
  Win(1);
  Win(2);
  // The wins must join the account's queue and not the guest journal, even though the server
  // cannot be reached.
  EXPECT_TRUE(Replays().empty());
  OpenAccountSheet();
  EXPECT_TRUE(anna.Shows("Ожидают проверки: 2."));

  // A restart between the wins and the verdicts shows that the queue is kept in the files.
  anna.Launch();
  server.Restart();
  anna.WaitFor("both verdicts", [&] { return Account().PendingCount() == 0; }, 120);
  EXPECT_EQ(VerifiedLevels(), 2);
  EXPECT_EQ(server.WalletOf("anna").coins, 10);
}

TEST_F(SavesTest, ARunPastTheLimitIsToldOnTheBoardAndAtTheWinAndPlayLeadsWhereTheServerGoesOn) {
  const TestPlayer player = LaunchSignedIn(anna, "anna");
  server.ClearCampaign(player, 52);
  Account().Sync();
  Settle();
  anna.OpenLevel(53);
  // Each turn records two actions, a move and its undo, so the loop ends exactly at the limit of
  // 300. The move after it is the first one too many.
  for (int i = 0; i < Networking::MaxActions / 2; ++i) {
    anna.MakeMove();
    anna.PressText("Отмена");
  }
  EXPECT_EQ(anna.ToastText(), "") << "300 actions still fit";
  anna.MakeMove();
  EXPECT_EQ(anna.ToastText(), "Очень длинная попытка сохранится только как практика.");
  anna.SolveBoard();
  anna.WaitForSheet("solo");
  EXPECT_TRUE(anna.Shows("Идеальный толчок!") || anna.Shows("Все фишки дома!"));
  EXPECT_TRUE(
      anna.Shows("Попытка вышла слишком длинной, и сервер её не проверит. Пройди уровень заново, чтобы он "
                 "засчитался в облаке."));
  anna.Back();
  anna.Back();
  Settle();

  anna.Press("HomePlay");
  EXPECT_EQ(App().level.id, 53) << "the server takes no later level before 53 is verified";
  // The new attempt starts an empty journal, so this win fits the limit, shows no notice and can
  // be verified.
  anna.SolveBoard();
  anna.WaitForSheet("solo");
  EXPECT_FALSE(anna.Find("VictoryNotice"));
  anna.Back();
  anna.Back();
  anna.WaitFor("the verdict", [&] { return Account().PendingCount() == 0; });
  EXPECT_EQ(VerifiedLevels(), 53);
  EXPECT_EQ(Account().Status(), "Первое прохождение: +5 монет");
  anna.Press("HomePlay");
  EXPECT_EQ(App().level.id, 54);
}

TEST_F(SavesTest, AWinThatTheServerWillNotSeeAnnouncesNoMedalAndLeadsBackToItsLevel) {
  const TestPlayer player = LaunchSignedIn(anna, "anna");
  server.ClearCampaign(player, 9);
  Account().Sync();
  Settle();
  anna.OpenLevel(10);
  // Runs one past the limit, so the journal is too long before the first move. Recording the
  // actions directly leaves the board untouched, and the solution is still a clean one.
  for (int action = 0; action <= Networking::MaxActions; ++action) {
    App().Runs().RecordCloudAction(Core::ActionType::Undo, UI::NoChip);
  }
  anna.SolveBoard();
  anna.WaitForSheet("solo");
  EXPECT_TRUE(anna.Find("VictoryNotice"));
  EXPECT_FALSE(anna.Shows("Новая медаль")) << "the tenth level earns one, but the server will not see it";
  anna.PressText("Дальше");
  EXPECT_EQ(App().level.id, 10) << "the server opens no later level before 10 is verified";

  anna.SolveBoard();
  anna.WaitForSheet("solo");
  EXPECT_FALSE(anna.Find("VictoryNotice"));
  anna.PressText("Дальше");
  EXPECT_EQ(App().level.id, 11);
}

TEST_F(SavesTest, AnUnreadableSaveIsToldAlsoWhenASessionIsRestoredAtTheStart) {
  LaunchSignedIn(anna, "anna");
  Win(1);
  // Both paths are taken while signed in: the first is the guest's save, the second the account's,
  // which is the one in use.
  const std::string saves[] = {App().LoadGuestSave().SavePath(), App().progress.SavePath()};
  for (const std::string& save : saves) {
    SCOPED_TRACE(save);
    // The app has to be stopped before its file is spoiled, or it could write a good save over the
    // damage.
    anna.Kill();
    anna.files.contents[save] = "{";
    anna.Launch();
    EXPECT_TRUE(App().CloudPlay());
    EXPECT_EQ(anna.SheetKind(), "save-damaged");
    EXPECT_TRUE(anna.Shows(fmt::format("Повреждённую копию мы сохранили: {}.corrupt", save)));
    anna.PressText("Понятно");
    // The damaged file has been moved aside by now, so the second start has nothing to report.
    anna.Launch();
    EXPECT_EQ(anna.SheetKind(), "") << "told once";
  }
}

TEST_F(SavesTest, LocalPracticePlaysOnTheGuestSaveAndStaysApartFromTheCloud) {
  const TestPlayer player = LaunchSignedIn(anna, "anna");
  const Core::ExpeditionGroup& first = App().catalog.Groups().at(0);
  Settle();
  OpenAccountSheet();
  anna.PressText("Продолжить локальный путь");
  Win(1);
  EXPECT_TRUE(anna.network.Sent("/api/runs").empty());
  EXPECT_EQ(App().LoadGuestSave().Data().guestReplays.size(), 1);

  // The server's progress grows while the phone plays locally. Syncing updates the verified list
  // to 50, but the frontier stays at 2 because it belongs to the guest's save.
  server.ClearCampaign(player, 50);
  Account().Sync();
  Settle();
  EXPECT_EQ(VerifiedLevels(), 50);
  EXPECT_EQ(App().progress.CampaignFrontier(), 2);
  // Availability goes by the save in use: the same group opens below once the cloud save, with
  // frontier 51, is back.
  EXPECT_FALSE(App().Saves().ExpeditionAvailable(first));

  OpenAccountSheet();
  anna.PressText("Вернуться к облачному пути");
  EXPECT_EQ(App().progress.CampaignFrontier(), 51);
  EXPECT_TRUE(App().Saves().ExpeditionAvailable(first));
  EXPECT_FALSE(App().Saves().ExpeditionAvailable(App().catalog.Groups().at(1)));
}

TEST_F(SavesTest, AnUnreadableAccountSaveIsMovedAsideBeforeItIsReplaced) {
  const TestPlayer player = server.Register("anna");
  anna.Launch().progress.Data().haptics = false;
  const std::string path = Account().AccountFile(player.id, ".practice.json");
  // Put in place before the sign-in, which then finds a save cut off in the middle of an entry.
  // Its bytes must survive unchanged in the copy, and the new save takes the guest's setting for
  // haptics.
  anna.files.contents[path] = R"({"best":[{"id":1,)";
  anna.SignIn("anna", ServerRig::Password);

  EXPECT_EQ(anna.files.contents.at(path + ".corrupt"), R"({"best":[{"id":1,)");
  EXPECT_FALSE(App().LoadSave(path).Data().haptics);
}

TEST_F(SavesTest, AGuestKeepsTheJournalOfTheBestRunUnlessItIsTooLong) {
  anna.Launch();
  anna.OpenLevel(30);
  anna.MakeMove();
  App().Play().Undo();
  anna.SolveBoard();
  anna.WaitForSheet("solo");
  ASSERT_EQ(Replays().size(), 1);
  EXPECT_EQ(Replays()[0].kind, "campaign");
  // The solution takes par moves, and the move and undo before it add two entries.
  EXPECT_EQ(Replays()[0].actions.size(), App().level.par + 2);
  EXPECT_EQ(Replays()[0].actions[1], (Core::GuestAction{"undo", -1}));

  // Pads the journal so that, with the par moves of the solution, it holds the given number of
  // actions. It returns the length of the journal that was kept, which is an older one when the
  // new run was not accepted.
  const auto winWithJournalOf = [&](int actions) {
    anna.OpenLevel(30);
    for (int i = App().level.par; i < actions; ++i) {
      App().Runs().RecordGuestAction(Core::ActionType::Hint, UI::NoChip);
    }
    anna.SolveBoard();
    anna.WaitForSheet("solo");
    return Replays().at(0).actions.size();
  };
  EXPECT_EQ(winWithJournalOf(300), 300);
  // One action over the limit, so the 300 kept from the run before must stay.
  EXPECT_EQ(winWithJournalOf(301), 300);
  // Sets a best that the solver cannot reach, one move under par. The next run is short enough to
  // keep but worse than this best.
  Core::PutBest(App().progress.Data().best, 30, App().level.par - 1);
  EXPECT_EQ(winWithJournalOf(100), 300) << "a run that is worse than the best replaced its journal";
}

TEST_F(SavesTest, LeavingABoardAfterAMoveBreaksTheGuestsStreak) {
  anna.Launch();
  Win(1);
  anna.OpenLevel(30);
  anna.Back();
  // Loads the guest's save anew at each call, so it shows what was stored and not just what the
  // running app holds.
  const auto streak = [&] { return App().LoadGuestSave().Data().dailyQuests.perfectStreak; };
  // Opening a board and leaving it without a move costs nothing; the streak of 1 from the first
  // win remains.
  EXPECT_EQ(streak(), 1);
  anna.OpenLevel(30);
  anna.MakeMove();
  anna.Back();
  EXPECT_EQ(streak(), 0);
}

}  // namespace
}  // namespace Vusk::Testing
