/*
 * Plays the task of the day through the whole app, from the button on the home screen to the
 * server's verdict, with a network that can lose, delay or edit the board on its way. A board has
 * to arrive and pass the client's checks before it is shown; once solved, it goes through the
 * account's queue and is kept for replay. The tests therefore wait for an empty queue and an idle
 * account before they look at the result or stop the server.
 */
#include <algorithm>

#include "account/account_client.hpp"
#include "account/wire/served_board.hpp"
#include "app/shell/navigator.hpp"
#include "base/text.hpp"
#include "tests/game_rig/online_game_test.hpp"
#include "tests/server_rig/taps.hpp"

namespace Vusk::Testing {
namespace {

using CloudDaily = OnlineGameTest;

TEST_F(CloudDaily, ComesFromTheServerAndIsReplayedOfflineOnlyOnceSolved) {
  LaunchSignedIn(anna, "anna");
  const UI::VuskApp& app = anna.App();
  // The first request fails, and nothing is saved yet to fall back on, so no board opens and a
  // toast explains why.
  anna.network.FailNext("/api/runs", Fault::LoseRequest());
  anna.Press("HomeDaily");
  anna.WaitFor("the failure", [&] { return !app.networkBusy; });
  EXPECT_FALSE(app.gameVisible);
  EXPECT_EQ(anna.ToastText(), "Нет связи с сервером. Попробуй ещё раз.");

  anna.Press("HomeDaily");
  anna.SolveBoard();
  const std::string templateId = app.level.templateId;
  anna.WaitFor("the verdict", [&] { return app.Account().PendingCount() == 0 && !app.Account().Busy(); });
  anna.PressText("На главную");

  // From here the board can only come from the phone. The same templateId shows that it is the one
  // solved above.
  server.Stop();
  anna.Press("HomeDaily");
  anna.PressText("Пройти ещё раз");
  anna.WaitForText("Повторяем сохранённую задачу дня. Новых наград за повтор нет.");
  EXPECT_EQ(app.level.templateId, templateId);
  EXPECT_TRUE(app.CanPlay());
}

TEST_F(CloudDaily, ABoardThatBreaksTheRulesIsNeverPlayed) {
  LaunchSignedIn(anna, "anna");
  const UI::VuskApp& app = anna.App();
  // The edited board has two chips with one id, so it is refused before it is shown. The next
  // press gets the board unedited, and a single entry in dailyBest shows that the refused one left
  // no trace.
  anna.network.FailNext("/api/runs", Fault::Edit(WithRepeatedChipId));
  anna.Press("HomeDaily");
  anna.WaitFor("the answer", [&] { return !app.networkBusy; });
  EXPECT_FALSE(app.gameVisible);
  EXPECT_EQ(anna.ToastText(), Networking::UnplayableBoardText);

  anna.Press("HomeDaily");
  anna.SolveBoard();
  anna.WaitFor("the verdict", [&] { return app.Account().PendingCount() == 0 && !app.Account().Busy(); });
  EXPECT_EQ(app.progress.Data().dailyBest.size(), 1U);
}

TEST_F(CloudDaily, ABoardWhoseChipsHaveAnEmptyKindIsPlayedAsPush) {
  LaunchSignedIn(anna, "anna");
  const UI::VuskApp& app = anna.App();
  anna.network.FailNext("/api/runs", Fault::Edit([](std::string json) {
                          const std::string blanked = ReplaceAll(json, R"("kind":"push")", R"("kind":"")");
                          // Guards the test itself: on a board without push chips the edit would
                          // change nothing and the checks below would prove nothing.
                          EXPECT_NE(blanked, json) << "the board has pushing chips";
                          return blanked;
                        }));
  anna.Press("HomeDaily");
  anna.WaitFor("the board", [&] { return app.CanPlay(); });
  EXPECT_NE(anna.ToastText(), Networking::UnplayableBoardText);
  // The empty kind is filled in on loading. The server then verifies the solution, so the board
  // played by the same rules as its own.
  EXPECT_TRUE(std::ranges::none_of(app.level.chips, [](const Core::Chip& chip) { return chip.kind.empty(); }));
  anna.SolveBoard();
  anna.WaitFor("the verdict", [&] { return app.Account().PendingCount() == 0 && !app.Account().Busy(); });
  EXPECT_EQ(app.progress.Data().dailyBest.size(), 1U);
}

TEST_F(CloudDaily, ALateTaskLeavesTheBoardOpenedMeanwhilePlayable) {
  LaunchSignedIn(anna, "anna");
  const UI::VuskApp& app = anna.App();
  anna.network.FailNext("/api/runs", Fault::Delay(3));
  anna.Press("HomeDaily");
  app.Navigation().LoadCampaign(1);
  // Four seconds take the world past the 3-second delay, so the daily board arrives while level 1
  // is open and must not replace it.
  world.Run(4);

  EXPECT_EQ(app.dailyDate, "");
  anna.SolveBoard();
  EXPECT_TRUE(app.progress.Cleared(1));
}

TEST_F(CloudDaily, LeadsBackToTheLevelOfHomeOrToTheOneLastPlayed) {
  const TestPlayer player = server.Register("anna");
  server.ClearCampaign(player, 120);
  anna.Launch();
  anna.SignIn("anna", ServerRig::Password);
  // Clearing 120 levels makes 121 the next one; the same rule gives 127 after 126 below.
  anna.WaitFor("the verified campaign", [&] { return anna.App().Navigation().HomeLevel().id == 121; });
  // Levels cleared on another device move the frontier on, which the board opened behind home must not hide.
  server.ClearCampaign(player, 126);
  anna.Kill();
  anna.Launch();
  // Taken after the relaunch, since the app object from before belonged to the killed process.
  const UI::VuskApp& app = anna.App();
  anna.WaitFor("the verified campaign", [&] { return app.Navigation().HomeLevel().id == 127; });
  EXPECT_TRUE(anna.FindText("127"));

  const auto playDaily = [&] {
    anna.Press("HomeDaily");
    // The second call finds the task already solved, so the app offers a replay first; the first
    // call goes straight to the board.
    if (anna.SheetKind() == "daily-replay") {
      anna.PressText("Пройти ещё раз");
    }
    anna.SolveBoard();
    anna.PressText("К уровням");
    return app.level.id;
  };
  EXPECT_EQ(playDaily(), 127) << "No level has been played on this account";

  anna.Back();
  // Opening level 40 is enough to make it the last one played, without solving it. After the next
  // daily the way back leads there and no longer to the frontier at 127.
  app.Navigation().LoadCampaign(40);
  anna.Back();
  EXPECT_EQ(playDaily(), 40);
}

}  // namespace
}  // namespace Vusk::Testing
