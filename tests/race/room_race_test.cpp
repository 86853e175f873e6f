/*
 * Plays races between two simulated phones, Anna's and Boris's, against the test server and checks
 * what each screen shows. Anna creates the room, Boris joins with its code, and the longer tests
 * have both solve all twelve fields. Room changes reach a phone only after some simulated time, so
 * the tests wait for a text, a sheet or a state before they go on.
 */
#include <fmt/format.h>

#include "app/menus/modes_menu.hpp"
#include "rooms/client/room_client.hpp"
#include "rooms/lobby/ranked_sheets.hpp"
#include "rooms/race/race_hud.hpp"
#include "tests/game_rig/online_game_test.hpp"

namespace Vusk::Testing {
namespace {

constexpr const char* PayAndEnter = "Внести 20 монет и войти";

class RoomRaceTest : public OnlineGameTest {
 protected:
  // The code exists only once the room has reached the phone, so this waits first;
  // CreateCasualRace calls it just for that wait.
  std::string AnnasRoom() {
    anna.WaitFor("the room", [&] { return anna.App().room.has_value(); });
    return anna.App().room->code;
  }

  void CreateCasualRace() {
    anna.Launch().Rooms().CreateDuel("duel", "Анна", "race");
    boris.Launch();
    AnnasRoom();
  }

  static void SolveAllFields(GamePhone& phone) {
    for (int field = 0; field < 12; ++field) {
      // CanPlay alone could still be true of the field just solved, so the index is checked too.
      phone.WaitFor("the next field", [&] { return phone.App().room->levelIndex == field && phone.App().CanPlay(); });
      phone.SolveBoard();
    }
  }
};

TEST_F(RoomRaceTest, TheBlockFollowsTheRaceFromWaitingToPlay) {
  CreateCasualRace();
  EXPECT_TRUE(anna.Shows("ГОНКА · ДУЭЛЬ\nПоле 1 из 12"));
  EXPECT_EQ(anna.TextOf("ClockCaption"), "ОЖИДАНИЕ");
  EXPECT_EQ(anna.TextOf("RaceLead"), "Ожидаем второго игрока");
  for (const char* name : {"RaceClock", "OtherMoves", "OtherTrack/PlayerElapsed"}) {
    EXPECT_EQ(anna.TextOf(name), "—") << name;
  }
  EXPECT_FALSE(anna.Enabled("Button Заново · +1 ход"));

  // The long name is there to overflow its label and force the ellipsis checked below.
  boris.App().Rooms().Join(AnnasRoom(), "Борис Длиннофамильный");
  boris.WaitForText("СТАРТ ЧЕРЕЗ");
  EXPECT_EQ(boris.TextOf("RaceClock"), "0:03");
  EXPECT_EQ(boris.TextOf("OtherTrack/PlayerName"), "Анна");

  anna.WaitForText("Ориентир: 1 ход. Заново: +1 ход.");
  const Ref<TextLabel> name = anna.Find("OtherTrack/PlayerName")->Get<TextLabel>();
  EXPECT_TRUE(name->Text().starts_with("Борис") && name->Text().ends_with("…")) << name->Text();
  EXPECT_LE(name->PreferredWidth(), name->GetNode().Width());

  boris.SolveBoard();
  anna.WaitForText("Соперник впереди по полям · это ещё не итог");
  EXPECT_EQ(anna.TextOf("OtherMoves"), "1");
  anna.WaitFor("half a minute", [&] { return anna.TextOf("RaceClock") == "9:30"; }, 31);
  // 9:30 left is 570 of 600 seconds, and 570 / 600 is 0.95 of the track.
  EXPECT_NEAR(anna.Find("TimeRemaining")->Width() / anna.Find("TimeTrack")->Width(), 0.95, 0.001);

  anna.App().Modes().OpenRoomLobby();
  EXPECT_TRUE(anna.Shows("Ты: 0/12 · 0 ход. · 0:"));
  EXPECT_TRUE(anna.Shows(": 1/12 · 1 ход. · 0:"));
}

TEST_F(RoomRaceTest, TheCountdownClockAndTheLineBeneathItSayTheSameSecond) {
  CreateCasualRace();
  boris.App().Rooms().Join(AnnasRoom(), "Борис");
  boris.WaitForText("СТАРТ ЧЕРЕЗ");
  // Polls that get no answer leave the countdown on screen after its start has passed.
  boris.network.FailAlways("/api/rooms/", Fault::LoseReply());
  // Six seconds outlast the countdown, which began at 0:03, so the later steps check the screen
  // that is stuck after the start time.
  for (double waited = 0; waited < 6; waited += 0.25) {
    world.Run(0.25);
    const std::string clock = boris.TextOf("RaceClock");
    ASSERT_TRUE(clock.starts_with("0:0")) << clock;
    // From "0:03" substr(3) takes "3", the same digit that the status line must name.
    EXPECT_EQ(boris.TextOf("GameStatus"), fmt::format("Начинаем через {}…", clock.substr(3)))
        << clock << " after " << waited << " s";
  }
}

TEST_F(RoomRaceTest, ARaceLeftByTheOtherRacerSaysSoOnItsFinalSheet) {
  CreateCasualRace();
  boris.App().Rooms().Join(AnnasRoom(), "Борис");
  boris.WaitFor("the start", [&] { return boris.App().CanPlay(); });
  boris.Press("IconButton Links");
  boris.PressText("Выйти из комнаты");

  anna.WaitForSheet("race-final");
  EXPECT_TRUE(anna.Shows("Победа в гонке!"));
  EXPECT_TRUE(anna.Shows("Один из игроков вышел из гонки. Партия завершена."));
  EXPECT_FALSE(anna.Shows("После двух финишей"));
}

TEST_F(RoomRaceTest, FewerMovesBeatTheFasterRacer) {
  CreateCasualRace();
  boris.App().Rooms().Join(AnnasRoom(), "Борис");
  anna.WaitFor("the start", [&] { return anna.App().CanPlay(); });
  // The restart is Anna's one extra move: she finishes before Boris has begun, yet her 31 moves
  // lose to his smaller sum.
  anna.PressText("Заново · +1 ход");
  SolveAllFields(anna);
  anna.WaitForText("Ты на финише · ждём итог соперника");
  EXPECT_TRUE(anna.Find("GameStatus")->Get<TextLabel>()->DrawnLines().back().ends_with("ходы и время."));
  // No final sheet may open while the other racer is still playing.
  EXPECT_EQ(anna.SheetKind(), "");

  SolveAllFields(boris);
  anna.WaitForSheet("race-final");
  boris.WaitForSheet("race-final");
  EXPECT_TRUE(anna.Shows("Хорошая гонка!"));
  EXPECT_TRUE(anna.Shows("После двух финишей сравниваем сумму ходов, при равенстве — время. Партия завершена."));
  EXPECT_TRUE(anna.Shows("31 ход · "));
  EXPECT_EQ(anna.TextOf("RaceLead"), "Соперник победил · гонка завершена");
  EXPECT_EQ(boris.TextOf("RaceLead"), "Твоя победа · гонка завершена");
  EXPECT_FALSE(anna.Shows("Взнос"));

  anna.PressText("На главную");
  boris.PressText("К комнатам");
  // Either way out of the final sheet must leave the room and return to solo play with no board on
  // show.
  for (const GamePhone* phone : {&anna, &boris}) {
    EXPECT_FALSE(phone->App().room);
    EXPECT_TRUE(phone->App().IsSolo());
    EXPECT_FALSE(phone->App().gameVisible);
  }
}

TEST_F(RoomRaceTest, ARankedResultShowsTheOwnRatingAndWhereTheStakeWent) {
  LaunchSignedIn(anna, "anna", 100);
  LaunchSignedIn(boris, "boris", 100);
  anna.App().Ranked().CreateRankedRoom("race");
  anna.PressText(PayAndEnter);
  boris.App().Rooms().Join(AnnasRoom(), "Борис");
  boris.WaitForText(PayAndEnter);
  boris.PressText(PayAndEnter);
  anna.WaitForText("ГОНКА · РЕЙТИНГ");
  SolveAllFields(anna);
  // Boris finishes second and neither racer restarts, so with equal moves the time decides for
  // Anna.
  SolveAllFields(boris);
  anna.WaitForSheet("race-final");
  boris.WaitForSheet("race-final");

  const auto& changes = anna.App().room->ratingResult.value().players;
  EXPECT_TRUE(anna.Shows(fmt::format("Рейтинг гонок: {} Elo · +{}", changes[0].after, changes[0].delta)));
  // Boris's delta is negative; the minus is already written in the text, so the number is negated.
  EXPECT_TRUE(boris.Shows(fmt::format("Рейтинг гонок: {} Elo · -{}", changes[1].after, -changes[1].delta)));
  // The prize is both stakes of 20 together.
  EXPECT_TRUE(anna.Shows("+40"));
  EXPECT_FALSE(anna.Shows("Взнос: 20 монет."));
  EXPECT_TRUE(boris.Shows("Взнос: 20 монет. Приз в этой гонке получает соперник."));
}

}  // namespace
}  // namespace Vusk::Testing
