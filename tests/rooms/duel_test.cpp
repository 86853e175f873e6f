/*
 * Plays rooms for two through the phones' own screens against the test server, from creating and
 * joining to results, restarts and lost connections. Anna's phone takes part in each test, while
 * the opponent is a second phone or a seat held without one. Tests act, then wait for a text, a
 * sheet or a room status, since replies arrive only as frames run. Faults are queued on Anna's
 * network before the request they are meant for.
 */
#include "account/wire/served_board.hpp"
#include "app/shell/navigator.hpp"
#include "base/text.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "rooms/client/session/room_session_store.hpp"
#include "tests/rooms/rooms_test.hpp"

namespace Vusk::Testing {
namespace {

constexpr const char* SessionKey = Networking::RoomSessionStore::SessionKey;

class Duel : public RoomsTest {
 protected:
  /// The lobby's two fields share their name: the player's name comes first, the code second.
  static void FillLobby(GamePhone& phone, int field, const std::string& text) {
    phone.App().sheets.Content()->All<InputField>().at(field)->SetText(text);
  }
};

TEST_F(Duel, IsCreatedJoinedByCodeAndPlayedToItsEnd) {
  anna.Launch();
  OpenDuelLobby(anna);
  FillLobby(anna, 0, "  Анна ");
  anna.PressText("Создать комнату");
  anna.WaitForText("Ждём друга. Поделись приглашением.");
  EXPECT_FALSE(anna.App().CanPlay());

  boris.Launch();
  OpenDuelLobby(boris);
  // Three characters are too few, so the form answers with a toast; the real code is then typed in
  // lower case and must still match.
  FillLobby(boris, 1, "abc");
  boris.PressText("Войти");
  EXPECT_EQ(boris.ToastText(), "Код состоит из шести символов.");
  FillLobby(boris, 1, ToLower(RoomOf(anna).code));
  boris.PressText("Войти");
  boris.WaitForText("Начинаем через");
  EXPECT_EQ(RoomOf(boris).players.at(0).name, "Анна");
  EXPECT_EQ(RoomOf(boris).players.at(1).name, "Игрок");

  anna.SolveBoard();
  anna.WaitForSheet("room-stage");
  EXPECT_TRUE(anna.Shows("Этап пройден!"));
  WaitForPlay(anna);
  EXPECT_EQ(anna.SheetKind(), "");
  PlayToTheEnd(anna);

  anna.WaitForSheet("room-final");
  boris.WaitForSheet("room-final");
  EXPECT_TRUE(anna.Shows("Победа!"));
  EXPECT_TRUE(boris.Shows("Хорошая дуэль!"));
  EXPECT_EQ(boris.TextOf("GameStatus"), "Друг оказался быстрее.");
  // A finished room must not be resumed, so its stored session goes even before the player leaves.
  EXPECT_FALSE(Stored(anna, SessionKey));

  // Later polls bring the same result, which is announced only once.
  anna.Back();
  world.Run(3);
  EXPECT_EQ(anna.SheetKind(), "");
  anna.Back();
  EXPECT_FALSE(anna.App().room);
  EXPECT_EQ(anna.network.Sent("/leave").size(), 1);
}

TEST_F(Duel, ItsSheetsCloseOnBothPhonesWhenItsPlayBegins) {
  LaunchSignedIn(anna, "anna");
  anna.App().Rooms().CreateDuel("duel", "Анна", DuelType::Classic);
  anna.WaitForText("Ждём друга. Поделись приглашением.");
  anna.Press("IconButton Links");
  anna.PressText("Пригласить по логину");
  anna.WaitForSheet("invite-player");

  boris.Launch().Rooms().Join(RoomOf(anna).code, "Борис");
  WaitForStatus(anna, RoomStatus::Countdown);
  EXPECT_EQ(anna.SheetKind(), "");
  // The lobby is opened again during the countdown, so that the start of play has a sheet to close
  // on both phones.
  anna.Press("IconButton Links");
  WaitForStatus(boris, RoomStatus::Countdown);
  boris.Press("IconButton Links");
  WaitForStatus(anna, RoomStatus::Playing);
  WaitForStatus(boris, RoomStatus::Playing);
  EXPECT_EQ(anna.SheetKind(), "");
  EXPECT_EQ(boris.SheetKind(), "");

  // The host's presses reach the board from the first moment, and a lobby opened during play stays open.
  anna.SolveBoard();
  anna.WaitForSheet("room-stage");
  WaitForPlay(anna);
  anna.Press("IconButton Links");
  world.Run(2);
  EXPECT_EQ(anna.SheetKind(), "room-lobby");
}

TEST_F(Duel, WeeklyRoomIsPlayedInTurnsAndEarnsTheTeamToken) {
  anna.Launch();
  boris.Launch();
  PlayWeeklyTeamRoom(anna, boris);
  boris.WaitForText("Ход друга. Подумай над следующим ходом.");
  EXPECT_FALSE(boris.App().CanPlay());

  world.frameSeconds = 0.2;
  const auto over = [&] { return RoomOf(anna).status == RoomStatus::Finished; };
  int borisTaps = 0;
  while (!over()) {
    // The turn is read from Anna's phone alone, so both phones must be up to date before the next
    // round.
    GamePhone& mover = anna.App().CanPlay() ? anna : boris;
    const int revision = RoomOf(mover).revision;
    borisTaps += &mover == &boris ? 1 : 0;
    mover.TapChip(WinningTaps(mover.App().level, mover.App().state).front());
    // Waiting for a newer revision on both phones keeps a stale board from being tapped. The turn
    // check covers the moment when the revision has come but neither phone can play yet.
    mover.WaitFor("the next turn", [&] {
      return RoomOf(anna).revision > revision && RoomOf(boris).revision > revision &&
             (over() || anna.App().CanPlay() || boris.App().CanPlay());
    });
  }

  // Without this, Anna could have solved the room alone.
  EXPECT_GT(borisTaps, 0);
  for (GamePhone* phone : {&anna, &boris}) {
    phone->WaitForSheet("room-final");
    EXPECT_TRUE(phone->Shows("На одной волне!"));
    EXPECT_TRUE(phone->Shows("Получен памятный жетон недели."));
  }
}

TEST_F(Duel, EveryTapOfAPlayerWhoTapsOnAsFastAsTheyCanCounts) {
  anna.Launch();
  JoinRival(DuelType::Classic);
  // Moves in a room are shown at once, and the polls that answer them do not slow the hand.
  anna.SolveBoardAtPace(0.12, 0.05);
  anna.WaitForSheet("room-stage");
  EXPECT_TRUE(anna.Shows("Этап пройден!"));
}

TEST_F(Duel, IsResumedAfterARestartFromATokenThatNoFileShows) {
  anna.Launch();
  JoinRival(DuelType::Classic);
  world.Run(1.5);
  const std::string bearer = anna.network.Sent("/api/rooms/").back().Header("Authorization");
  const std::string token = bearer.substr(std::string("Bearer ").size());
  // An empty token would be found in every file and a cut one would prove little, so the length is
  // settled first.
  ASSERT_EQ(token.size(), 64);
  for (const auto& [path, bytes] : anna.files.contents) {
    EXPECT_EQ(bytes.find(token), std::string::npos) << path;
  }

  anna.Kill();
  // Both sides restart, so the room must come back from the phone's files and from what the server
  // kept.
  server.Restart();
  anna.Launch();
  WaitForPlay(anna);
  EXPECT_EQ(RoomOf(anna).code, rival.code);
  EXPECT_TRUE(anna.network.Sent("/leave").empty());
}

TEST_F(Duel, OfAnAccountIsNotResumedForAnother) {
  LaunchSignedIn(anna, "anna");
  JoinRival(DuelType::Classic);
  anna.Kill();
  // The copy is taken while the room is still stored, before the logout and the second account
  // change the files.
  const auto withRoom = anna.files.contents;

  // The same settings, with the room in them, beside the sealed session of another account.
  anna.Launch().Account().Logout();
  WaitForIdleAccount(anna);
  server.Register("vera");
  anna.SignIn("vera", ServerRig::Password);
  anna.Kill();
  for (const auto& [path, bytes] : withRoom) {
    if (bytes.find(SessionKey) != std::string::npos) {
      anna.files.contents[path] = bytes;
    }
  }
  anna.network.ForgetSent();
  anna.Launch();
  // Unless the planted room is really there, the absence of requests below would prove nothing.
  ASSERT_TRUE(Stored(anna, SessionKey));
  world.Run(3);
  EXPECT_TRUE(anna.network.Sent("/api/rooms").empty());
}

TEST_F(Duel, SurvivesBadPollsAndGoesHomeWhenTheRoomIsGone) {
  anna.Launch();
  JoinRival(DuelType::Classic);
  // One poll loses its reply, one is refused, one is unreadable and one carries a board with a
  // repeated chip. The texts differ, so each wait is met by its own fault, and the board already
  // on screen must stay playable.
  const std::pair<Fault, const char*> faults[] = {
      {Fault::LoseReply(), "Нет связи с сервером. Проверим подключение ещё раз."},
      {Fault::Answer(503, R"({"message":"Сервер занят."})"), "Сервер занят."},
      {Fault::Garbage(R"({"code":"ABC123","mode":"duel"})"), "Не удалось прочитать состояние комнаты."},
      {Fault::Edit(WithRepeatedChipId), Networking::UnplayableBoardText},
  };
  for (const auto& [fault, message] : faults) {
    anna.network.FailNext("/api/rooms/", fault);
    anna.WaitForText(message);
    EXPECT_TRUE(anna.App().CanPlay()) << message;
    EXPECT_TRUE(Core::PuzzleEngine::IsValid(anna.App().level)) << message;
  }

  // A 404 is final, unlike the failures above: room, board and stored session go together.
  anna.network.FailNext("/api/rooms/", Fault::Answer(404));
  anna.WaitForText("Комната закрыта. Создайте новую или войдите по приглашению.");
  EXPECT_FALSE(anna.App().room || anna.App().gameVisible || Stored(anna, SessionKey));
}

TEST_F(Duel, IsPolledOnlyWhileItsModeIsShown) {
  anna.Launch();
  JoinRival(DuelType::Classic);
  anna.App().Navigation().LoadCampaign(1);
  anna.network.ForgetSent();
  world.Run(5);
  EXPECT_TRUE(anna.network.Sent("/api/rooms/").empty());

  anna.OpenLink(LinkTo(rival.code));
  WaitForPlay(anna);
  EXPECT_EQ(anna.App().level.id, RoomOf(anna).currentLevel->id);
  world.Run(5);
  // About one poll a second: 4 to 6 may pass in 5 seconds. No join is sent, because the link names
  // the room that the phone already holds.
  EXPECT_NEAR(anna.network.Sent("/api/rooms/").size(), 5, 1);
  EXPECT_TRUE(anna.network.Sent("/join").empty());
}

TEST_F(Duel, ThatWasLeftForAFailedJoinDoesNotStayOnScreen) {
  anna.Launch();
  JoinRival(DuelType::Classic);
  // The second room has its own host on the same server, so the link is good and only the lost
  // join request fails.
  RoomSeat other{server};
  anna.network.FailNext("/join", Fault::LoseRequest());
  anna.OpenLink(LinkTo(other.Create(DuelType::Classic).code));
  anna.WaitForText("Нет связи с сервером.");
  EXPECT_FALSE(anna.App().room || anna.App().gameVisible);
}

}  // namespace
}  // namespace Vusk::Testing
