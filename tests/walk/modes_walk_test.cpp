// The places that a few presses from home do not reach, on each phone size: a won board and its victory sheet, the
// room lobby and a race, the cup from its lobby through a battle to its result, and the storm route and its board.
#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "account/account_client.hpp"
#include "account/wire/leaderboard.hpp"
#include "account/wire/room_requests.hpp"
#include "account/wire/storm.hpp"
#include "app/game/game_screen.hpp"
#include "app/home/home_screen.hpp"
#include "app/play/victory_sheet.hpp"
#include "app/shell/navigator.hpp"
#include "base/record.hpp"
#include "base/text.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "platform/scene/scene.hpp"
#include "platform/widgets/text_label.hpp"
#include "player/rewards/reward_receipts.hpp"
#include "player/saves/run_journal.hpp"
#include "player/saves/save_switcher.hpp"
#include "rooms/race/practice_race.hpp"
#include "rooms/weekly/weekly_expedition.hpp"
#include "tests/cups/featured_test.hpp"
#include "tests/rooms/rooms_test.hpp"
#include "tests/walk/screen_check.hpp"
#include "ui/sheets/sheets.hpp"

namespace Vusk::Testing {
namespace {

using namespace Networking;

struct PhoneSize {
  int width;
  int height;
};

// Every walk below runs once for each of these sizes: a short narrow phone, a taller one of the
// same width, and a large one.
const auto Sizes = testing::Values(PhoneSize{360, 640}, PhoneSize{360, 800}, PhoneSize{430, 932});

// The result becomes part of the test's name, where googletest accepts letters, digits and
// underscores. Hence "360x640", with no punctuation.
std::string SizeName(const testing::TestParamInfo<PhoneSize>& info) {
  return fmt::format("{}x{}", info.param.width, info.param.height);
}

/// 200 characters that a server may send as a name, markup included.
std::string LongName() {
  std::string name = "<b>Бот</b> <color=#ff0000>";
  // The size is counted in bytes, and a Cyrillic letter takes two of them in UTF-8. The opening
  // has 29 bytes and the word 30, so the loop ends after six words, at 209.
  while (name.size() < 200) {
    name += "Оченьдлинноеимя";
  }
  return name;
}

/// The longest name that the server takes, one word of its widest letters.
std::string WideName() {
  std::string name;
  for (int letter = 0; letter < 20; ++letter) {
    name += "Ж";
  }
  return name;
}

/// A name that would colour what follows it, were markup read.
const std::string MarkupName = "<color=#FF0000>x";

/// A phone of the parameter's size, signed in, and the check of its screen.
template <class Fixture>
class Walked : public Fixture, public testing::WithParamInterface<PhoneSize> {
 protected:
  /// Thirty frames a second, before the fixture's own set-up launches the game.
  Walked() { this->world.frameSeconds = 1.0 / 30; }

  // Resizes a game that is already running, so fixtures that launch it themselves do so first and
  // call this last. The two frames let the screen lay itself out anew. Tests that kill and
  // relaunch the phone call it again.
  void SetUp() override {
    this->anna.Resize(GetParam().width, GetParam().height);
    this->world.Frames(2);
  }

  /// Solves the open board and looks at its victory sheet once the first-clear banner stands clear of it.
  void LookAtTheWinAndItsBanner(const std::string& screen) {
    // The sheet is waited for first and the banner second, so that the look takes in both at once,
    // which is when they can get in each other's way.
    this->anna.SolveBoard();
    this->anna.WaitForSheet("solo");
    ExpectTheBannerClear(screen);
    check.Look(screen);
    EXPECT_EQ(check.Report(), "");
  }

  /// The first-clear banner, once it stands, leaves in sight what the player needs: an open sheet, the screen's header
  /// with its title, and the balance that its coins fly to; and it keeps off the window's edges.
  void ExpectTheBannerClear(const std::string& screen) {
    GamePhone& phone = this->anna;
    phone.WaitFor("the first-clear banner", [&] { return static_cast<bool>(phone.Find("FirstClearPrize")); });
    // The bounds below are read without another frame, so the layout is brought up to date here.
    phone.GetHost().GetScene().UpdateLayout();
    const UI::VuskApp& app = phone.App();
    const Rect banner = phone.Find("FirstClearPrize")->WorldBounds();
    // The coin art is the target that the coins fly to; its parent is taken as the whole balance.
    // Which of the two counters applies depends on whether the game screen or home is showing.
    const Ref<Node>& counter = app.gameVisible ? app.Game().gameCoinArt : app.Home().homeCoinArt;
    // One list serves both screens. Nodes of the screen that is not showing come back null or
    // inactive, and the loop passes over them, so a node that has been renamed would drop out of
    // the check without a word.
    const std::vector<std::pair<std::string, Ref<Node>>> kept = {{"the sheet", app.sheets.Panel()},
                                                                 {"the balance", counter ? counter->Parent() : nullptr},
                                                                 {"the header", phone.Find("GameHeader")},
                                                                 {"the title", phone.Find("GameStage")},
                                                                 {"the header", phone.Find("Header")}};
    constexpr float Gap = 4;
    for (const auto& [what, node] : kept) {
      if (node && node->IsActiveInHierarchy()) {
        // Growing the banner by the gap makes mere closeness fail as well: it has to keep 4 units
        // away from each of these nodes.
        EXPECT_FALSE(banner.Widened(Gap).Overlaps(node->WorldBounds()))
            << screen << ": the banner " << Describe(banner) << " covers or touches " << what << " "
            << Describe(node->WorldBounds());
      }
    }
    const Rect window{0, 0, phone.display.size.x, phone.display.size.y};
    // A negative widening shrinks the window: at 360 by 640 the banner has to lie between 4 and
    // 356 across and 4 and 636 up. Two opposite corners are enough for an upright rectangle.
    EXPECT_TRUE(window.Widened(-Gap).Contains(banner.Min()) && window.Widened(-Gap).Contains(banner.Max()))
        << screen << ": the banner " << Describe(banner) << " touches the window's edge";
  }

  /// Home as the hero stands now.
  void LookAtHome(const std::string& screen) {
    // An open sheet would cover home, so it is closed first. Findings gather in the check and are
    // not asserted here; the caller has to end with an expectation on Report.
    this->anna.App().sheets.CloseOverlay();
    this->anna.App().Navigation().ShowHome();
    this->world.Frames(2);
    check.Look(screen);
  }

  // Members are built after the base class, so the phone that the check refers to exists by then.
  ScreenCheck check{this->anna};
};

/// A guest, whose first clears pay at once.
class SoloWalk : public Walked<OnlineGameTest> {
 protected:
  void SetUp() override {
    anna.Launch();
    Walked::SetUp();
  }
};

TEST_P(SoloWalk, AWonBoardAndItsFirstClearBanner) {
  anna.OpenLevel(3);
  LookAtTheWinAndItsBanner("victory sheet");
  LookAtHome("home, the next level");
  EXPECT_EQ(check.Report(), "");
}

TEST_P(SoloWalk, AFirstClearAboveParAndItsBanner) {
  // Above par the card has a third button, and room around it is shortest.
  // A first tap after which the board takes more than its par.
  const auto detour = [&]() -> std::optional<int> {
    // Tries each chip on a copy of the position: Step returns a new state and the app, held by a
    // const reference, does not move. Taps that change nothing or win at once are passed over.
    const UI::VuskApp& app = anna.App();
    for (const Core::Chip& chip : app.state.chips) {
      const Core::StepResult step = Core::PuzzleEngine::Step(app.level, app.state, chip.id);
      const auto rest = step.changed && !Core::PuzzleEngine::IsWon(app.level, step.state)
                            ? Core::PuzzleEngine::Solve(app.level, step.state, 200000).solution
                            : std::nullopt;
      // The tap itself counts as a move. With a par of 5, a tap that leaves a solution of 5 makes
      // 6 and is taken; one that leaves 4 makes 5 and is not.
      if (rest && 1 + static_cast<int>(rest->size()) > app.level.par) {
        return chip.id;
      }
    }
    return std::nullopt;
  };
  std::optional<int> tap;
  // Stops at the first level that offers such a tap. The board has to be playable before detour
  // reads its state, or the chips might not be those of the level just opened.
  for (int id = 4; id <= 12 && !tap; ++id) {
    anna.OpenLevel(id);
    anna.WaitFor("a playable board", [&] { return anna.App().CanPlay(); });
    tap = detour();
  }
  // Has to stop the test, since the next step reads the value.
  ASSERT_TRUE(tap) << "no early level takes a detour";
  anna.TapChip(*tap);
  anna.SolveBoard();
  anna.WaitForSheet("solo");
  // Confirms the premise on the real board: the tap and the solution that followed did go over
  // par, so the sheet is the one with the third button.
  ASSERT_GT(anna.App().moves, anna.App().level.par);
  EXPECT_TRUE(anna.Shows("Повторить"));
  ExpectTheBannerClear("victory sheet above par");
  check.Look("victory sheet above par");
  EXPECT_EQ(check.Report(), "");
}

TEST_P(SoloWalk, ABannerOverAReceiptAtHome) {
  LookAtHome("home");
  // The receipt's sheet is opened first and the coin banner second, so both are up together. Here
  // the banner has to clear home's header and balance as well as the sheet.
  anna.App().Receipts().ShowRewardReceipt("Задание выполнено", 20, 0, "Три точных решения");
  anna.App().Receipts().BuildVictoryCoinReceipt(5);
  ExpectTheBannerClear("home, a receipt open");
  EXPECT_EQ(check.Report(), "");
}

TEST_P(SoloWalk, AWinThatCannotBeKeptAndASaveThatCouldNotBeRead) {
  anna.OpenLevel(3);
  // The disk fills after the level has opened, so opening it is not disturbed and the trouble
  // falls on what the win tries to write. The notice on the victory sheet is how the player learns
  // of it.
  anna.files.FillDisk();
  LookAtTheWinAndItsBanner("victory sheet, disk full");
  ASSERT_TRUE(anna.Find("VictoryNotice"));
  anna.files.StopFailing();
  // The path is copied while the app still runs, because Kill ends the app that knows it. Writes
  // work again by then, so the damage comes from the next lines alone.
  const std::string save = anna.App().progress.SavePath();
  anna.Kill();
  // A lone brace is JSON that breaks off, as a half-written save would be. It is put in between
  // the kill and the launch, so the next start is the first to read it.
  anna.files.contents[save] = "{";
  anna.Launch();
  Walked::SetUp();
  ASSERT_EQ(anna.SheetKind(), "save-damaged");
  check.Look("damaged save");
  EXPECT_EQ(check.Report(), "");
}

// Without this the suite's parameterised tests would have no sizes to run on. The other suites
// below need the same line.
INSTANTIATE_TEST_SUITE_P(Phones, SoloWalk, Sizes, SizeName);

/// The boards that lie more than two presses from home, and a signed-in player's won board, whose coins the server
/// pays.
class BoardsWalk : public Walked<OnlineGameTest> {
 protected:
  void SetUp() override {
    // Fifty levels open the expeditions.
    server.ClearCampaign(server.Register("anna"), 50);
    anna.Launch();
    Walked::SetUp();
  }

  void SignIn() {
    anna.SignIn("anna", ServerRig::Password);
    // Signing in may leave requests under way, so the client is waited for before its state is
    // judged. A failed assertion here ends this helper and not the test that called it.
    anna.WaitFor("the account client to be free", [&] { return !anna.App().Account().Busy(); });
    ASSERT_TRUE(anna.App().Account().IsSignedIn());
  }

  void LookAtTheBoards(const std::string& who) {
    UI::VuskApp& app = anna.App();
    app.Weekly().OpenWeekly();
    anna.WaitForSheet("weekly");
    anna.PressText("Продолжить соло");
    // CanPlay may already be true of some other board, so the wait also asks for an active week.
    // The race below is told apart in the same way by IsPracticeRace.
    anna.WaitFor("the week's board", [&] { return app.CanPlay() && !app.activeWeek.empty(); });
    check.Look(who + ", weekly board");
    app.Navigation().ShowHome();
    app.Practice().StartPracticeRace();
    anna.WaitFor("the race", [&] { return app.IsPracticeRace() && app.CanPlay(); });
    check.Look(who + ", practice race");
    // Ends at home, so the walk can be taken twice in one test, first as a guest and then signed
    // in.
    app.Navigation().ShowHome();
  }
};

TEST_P(BoardsWalk, TheWeekTheBotRaceAndAnExpeditionAsAGuestAndSignedIn) {
  LookAtTheBoards("guest");
  SignIn();
  LookAtTheBoards("signed in");
  UI::VuskApp& app = anna.App();
  // Takes the first level of the first group, which is within reach because the set-up cleared
  // fifty levels on the server for this account.
  app.Navigation().LoadExpedition(app.catalog.Groups().at(0).levelIds.at(0));
  anna.WaitFor("the expedition board", [&] { return app.CanPlay(); });
  check.Look("signed in, expedition board");
  EXPECT_EQ(check.Report(), "");
}

TEST_P(BoardsWalk, HomeOnTheLocalPath) {
  SignIn();
  // The account stays signed in while play moves to the guest's path. The switch does not finish
  // at once, so localPractice is waited for before home is looked at.
  anna.App().Saves().SwitchGuestPractice();
  anna.WaitFor("the local path", [&] { return anna.App().localPractice; });
  LookAtHome("home, local practice");
  EXPECT_TRUE(anna.Shows("ЛОКАЛЬНЫЙ ПУТЬ · СОХРАНЁН"));
  EXPECT_EQ(check.Report(), "");
}

TEST_P(BoardsWalk, ASignedInPlayersWonBoardAndItsFirstClearBanner) {
  SignIn();
  // The set-up cleared fifty levels for this account, so 51 is one it has not won yet and its
  // first clear still brings the banner.
  anna.OpenLevel(51);
  LookAtTheWinAndItsBanner("signed in, victory sheet");
}

TEST_P(BoardsWalk, ASignedInWinThatTheServerWillNotSee) {
  SignIn();
  anna.OpenLevel(51);
  // Counts from 0 up to and including the limit, which records one action more than the limit. The
  // filler goes in before the board is solved, so the run is already too long when the win comes.
  for (int action = 0; action <= Networking::MaxActions; ++action) {
    anna.App().Runs().RecordCloudAction(Core::ActionType::Undo, UI::NoChip);
  }
  anna.SolveBoard();
  anna.WaitForSheet("solo");
  ASSERT_TRUE(anna.Find("VictoryNotice"));
  check.Look("signed in, victory sheet of a run past its limit");
  EXPECT_EQ(check.Report(), "");
}

TEST_P(BoardsWalk, TheGuestsAndTheAccountsSavesFoundDamagedAtASignedInStart) {
  SignIn();
  // Both paths are read while the app is alive: the guest's save and that of the signed-in
  // account. The one notice that follows has to name a ".corrupt" copy of each.
  const std::string saves[] = {anna.App().LoadGuestSave().SavePath(), anna.App().progress.SavePath()};
  anna.Kill();
  for (const std::string& save : saves) {
    anna.files.contents[save] = "{";
  }
  anna.Launch();
  Walked::SetUp();
  ASSERT_EQ(anna.SheetKind(), "save-damaged");
  for (const std::string& save : saves) {
    EXPECT_TRUE(anna.Shows(save + ".corrupt")) << save;
  }
  check.Look("signed in, both saves damaged");
  EXPECT_EQ(check.Report(), "");
}

INSTANTIATE_TEST_SUITE_P(Phones, BoardsWalk, Sizes, SizeName);

/// Signed in under the longest name of the widest letters, with names in the rankings as long as a server may send
/// them, as wide, and of markup, on the podium and below it.
class NamesWalk : public Walked<OnlineGameTest> {
 protected:
  void SetUp() override {
    std::vector<std::pair<std::string, std::string>> ids;
    const std::vector<std::string> names = {LongName(), WideName(), MarkupName, WideName(), MarkupName, LongName()};
    for (const char* login : {"boris", "carl", "dave", "erik", "fedor", "gleb"}) {
      // The name is looked up before the list grows, so the first login takes the first name. The
      // podium gets a long, a wide and a markup name, and ranks 4 to 6 get a wide, a markup and a
      // long one.
      ids.emplace_back(server.Register(login).id, names.at(ids.size()));
    }
    // The current server is copied into the wrapper before the wrapper takes its place; calling
    // world.server from inside would call itself without end. The ids are copied too, so they have
    // to be complete by now.
    world.server = [real = world.server, ids](const HttpRequest& request) {
      HttpResponse response = real(request);
      const std::string target = TargetOf(request);
      // Failed replies and other addresses pass through untouched. A reply that does pass is
      // parsed and written back, so the game reads it just as it would read the server's own.
      if (response.Succeeded() && target.starts_with("/api/leaderboard")) {
        // A table of two, whatever the players have done, so that there are names to show.
        LeaderboardEnvelope board = FromJson<LeaderboardEnvelope>(response.body).value();
        board.entries.clear();
        for (const auto& [id, name] : ids) {
          // The rank is worked out before the entry is added, so an empty list gives 1 and the
          // sixth entry gets 6.
          board.entries.push_back({.rank = static_cast<int>(board.entries.size()) + 1,
                                   .rating = 1000,
                                   .stars = 3,
                                   .completed = 1,
                                   .accountId = id,
                                   .name = name});
        }
        board.totalPlayers = static_cast<int>(board.entries.size());
        if (board.you) {
          board.you->name = LongName();
        }
        response.body = ToJson(board);
      }
      return response;
    };
    server.Register("anna", WideName());
    anna.Launch();
    anna.SignIn("anna", ServerRig::Password);
    Walked::SetUp();
  }
};

TEST_P(NamesWalk, RankingsKeepALongNameInItsPlace) {
  anna.PressText("Рейтинг");
  world.Run(1);
  // The brackets shown are the look-alikes that neutral text uses. Finding them proves that the
  // name is on screen, which gives the later checks for raw markup their meaning: those would also
  // pass on an empty table.
  EXPECT_TRUE(anna.Shows("‹b›Бот‹/b›")) << "the long name is not on show";
  EXPECT_TRUE(anna.Shows("‹color=#FF0000›x")) << "the name of markup is not on show";
  EXPECT_FALSE(anna.Shows(MarkupName));
  check.Look("rankings");
  for (const char* kind : {"Кубок", "Гонки", "Дуэли"}) {
    anna.PressText(kind);
    world.Run(1);
    check.Look(fmt::format("rankings › {}", kind));
  }
  anna.App().sheets.CloseOverlay();
  anna.Press("IconButton Person");
  world.Run(1);
  check.Look("account");
  anna.PressText("Статистика и история игр");
  world.Run(1);
  check.Look("profile");
  EXPECT_FALSE(anna.Shows("<b>"));
  EXPECT_FALSE(anna.Shows(MarkupName));
  EXPECT_EQ(check.Report(), "");
}

INSTANTIATE_TEST_SUITE_P(Phones, NamesWalk, Sizes, SizeName);

class RoomWalk : public Walked<RoomsTest> {
 protected:
  void SetUp() override {
    LaunchSignedIn(anna, "anna");
    Walked::SetUp();
  }

  /// Whatever the server sends of the other seat's name, the lobby and the board show it.
  void NameTheOtherSeat(std::string name) {
    // Has to be called before the room is made, so that no reply with the real name gets through
    // first. The server it wraps is copied into the function, which keeps the wrapper from calling
    // itself.
    world.server = [real = world.server, name = std::move(name)](const HttpRequest& request) {
      HttpResponse response = real(request);
      if (!response.Succeeded() || !TargetOf(request).starts_with("/api/rooms/")) {
        return response;
      }
      const auto rename = [&](RoomSnapshot& room) {
        for (std::size_t seat = 0; seat < room.players.size(); ++seat) {
          // The player's own seat keeps its name, so a test can give that one separately, as the
          // duel below does.
          if (static_cast<int>(seat) != room.you) {
            room.players[seat].name = name;
          }
        }
      };
      // A room comes in two forms, inside an envelope or as the whole reply. Parsing may succeed
      // on the wrong form and leave it blank, so each branch also asks for a room or a code. A
      // reply that fits neither goes back as it came.
      if (auto envelope = FromJson<RoomEnvelope>(response.body); envelope && envelope->room) {
        rename(*envelope->room);
        response.body = ToJson(*envelope);
      } else if (auto room = FromJson<RoomSnapshot>(response.body); room && !room->code.empty()) {
        rename(*room);
        response.body = ToJson(*room);
      }
      return response;
    };
  }
};

TEST_P(RoomWalk, TheLobbyBeforeAndAfterThePartnerComesAndTheRace) {
  anna.App().Rooms().Create(DuelType::Race, "Анна");
  WaitForStatus(anna, RoomStatus::Waiting);
  anna.App().Modes().OpenRoomLobby();
  anna.WaitForText("Пригласить по логину");
  check.Look("room lobby");
  // The partner joins by the code of the room that this phone holds, so the wait for Waiting above
  // has to come first: until then there may be no code to read.
  rival.Join(RoomOf(anna).code);
  WaitForPlay(anna);
  check.Look("race");
  anna.App().Modes().OpenRoomLobby();
  // The invitation belongs to a lobby with a free seat and has to go once both players are in.
  EXPECT_FALSE(anna.Shows("Пригласить по логину"));
  check.Look("room lobby of a race");
  EXPECT_EQ(check.Report(), "");
}

TEST_P(RoomWalk, HomeWithARoomHeld) {
  anna.App().Rooms().Create(DuelType::Race, "Анна");
  WaitForStatus(anna, RoomStatus::Waiting);
  // The room is still waiting and has not been left, so home has to offer the way back to it along
  // with its usual content.
  LookAtHome("home with a room held");
  EXPECT_TRUE(anna.Shows("ВЕРНУТЬСЯ  ›"));
  EXPECT_EQ(check.Report(), "");
}

TEST_P(RoomWalk, APartnersNameOfAnyLengthAndMarkupStaysInItsPlace) {
  // Both places that show a rival are looked at under this name: the board during the race, then
  // the lobby opened over it.
  NameTheOtherSeat(LongName());
  anna.App().Rooms().Create(DuelType::Race, "Анна");
  WaitForStatus(anna, RoomStatus::Waiting);
  rival.Join(RoomOf(anna).code);
  WaitForPlay(anna);
  check.Look("race with a long name");
  anna.App().Modes().OpenRoomLobby();
  world.Run(1);
  EXPECT_TRUE(anna.Shows("‹b›Бот‹/b›")) << "the long name is not on show";
  check.Look("room lobby with a long name");
  EXPECT_FALSE(anna.Shows("<b>"));
  EXPECT_EQ(check.Report(), "");
}

TEST_P(RoomWalk, ARaceAgainstAWideName) {
  NameTheOtherSeat(WideName());
  anna.App().Rooms().Create(DuelType::Race, "Анна");
  WaitForStatus(anna, RoomStatus::Waiting);
  rival.Join(RoomOf(anna).code);
  WaitForPlay(anna);
  check.Look("race with a wide name");
  // A field each, so that the seat lines hold results.
  anna.SolveBoard();
  rival.SolveField();
  anna.App().Modes().OpenRoomLobby();
  world.Run(1);
  // Four letters are asked for and not all twenty, because the seat line may shorten the name to
  // make room for the result.
  EXPECT_TRUE(anna.Shows("ЖЖЖЖ")) << "the seats of the race are not on show";
  check.Look("room lobby of a race with a wide name");
  EXPECT_EQ(check.Report(), "");
}

TEST_P(RoomWalk, TheSeatsOfADuelKeepEachNameOnOneLine) {
  NameTheOtherSeat(WideName());
  // The own name is the one of markup and the rival's the wide one, so the lobby has to neutralise
  // the first and fit the second on the same screen.
  anna.App().Rooms().CreateDuel(RoomMode::Duel, MarkupName, DuelType::Classic);
  WaitForStatus(anna, RoomStatus::Waiting);
  rival.Join(RoomOf(anna).code);
  WaitForPlay(anna);
  check.Look("duel with a wide name");
  anna.App().Modes().OpenRoomLobby();
  world.Run(1);
  EXPECT_TRUE(anna.Shows("‹color=#FF0000›x · ты")) << "the own name is not on show";
  check.Look("room lobby of a duel with a wide name");
  EXPECT_FALSE(anna.Shows(MarkupName));
  EXPECT_EQ(check.Report(), "");
}

INSTANTIATE_TEST_SUITE_P(Phones, RoomWalk, Sizes, SizeName);

using CupWalk = Walked<CupTest>;

TEST_P(CupWalk, FromTheLobbyThroughABattleToTheResult) {
  EnterCup();
  check.Look("cup lobby");
  anna.Fill("CupBidAmount", "1150");
  anna.Press("CupBidSend");
  anna.WaitForSheet("cup-bid-confirm");
  check.Look("cup bid confirmation");
  // The bid of 1150 is taken as far as its confirmation, for the sheet's sake, and dropped. The
  // bid that enters the cup is the 800 that follows.
  anna.App().sheets.CloseOverlay();
  PressBid(800);
  WaitForConfirmation();
  SkipToBracket();
  check.Look("cup bracket");
  // Stages count from 0 in the code and from 1 in the report. Each turn looks at the battle, gives
  // an order, fells the opponent on the server and watches the result, so the player goes through
  // to the next stage.
  for (int stage = 0; stage <= UI::LastCupStage; ++stage) {
    SkipToFight();
    check.Look(fmt::format("cup battle, stage {}", stage + 1));
    GiveOrder({"Удар"});
    hall.FellOpponentOf(player);
    SkipToReveal();
    WatchReveal();
    // The cup may still be fighting after the player's own battle is over. The server's time is
    // moved on in steps of 18000 until it is not, so that the next turn starts from a settled
    // stage.
    while (Cup().Is(CupStatus::Fighting)) {
      SkipTo(App().ServerNow() + 18000);
    }
  }
  WaitForNode("CupChampion");
  check.Look("cup result");
  EXPECT_EQ(check.Report(), "");
}

TEST_P(CupWalk, HomeWithACupEntered) {
  EnterAndBid(600);
  LookAtHome("home, a cup entered");
  EXPECT_EQ(check.Report(), "");
}

TEST_P(CupWalk, NamesOfAnyLengthAndMarkupStayInTheirPlaces) {
  const std::string name = WideName();
  // The rival whose card is opened has the wide name; the others, in turn, a long one and one of markup.
  EditReplies<CupEnvelope>("/api/cups/", [&](CupEnvelope& envelope) {
    if (!envelope.cup) {
      return;
    }
    const std::vector<CupMatch>& bracket = envelope.cup->bracket;
    // The id of the second player in the first pair, the one whose card is pressed below with
    // ":1". It is empty until the bracket holds such a pair, and then no participant is singled
    // out.
    const std::string opened =
        bracket.empty() || bracket.front().playerIds.size() < 2 ? "" : bracket.front().playerIds[1];
    int other = 0;
    for (CupParticipant& participant : envelope.cup->participants) {
      if (participant.accountId != player.id) {
        // The counter starts at 0 in each reply and goes up for the other rivals only: the first
        // gets the long name, the second the markup, the third the long one again. Starting afresh
        // keeps a name with its owner from one reply to the next while their order holds.
        participant.name = participant.id == opened ? name : (other++ % 2 == 0 ? LongName() : MarkupName);
      }
    }
  });
  hall.EnterRivals(15);
  EnterAndBid(600);
  SkipToBracket();
  check.Look("cup bracket of long names");
  anna.Press("CupPlayer " + Cup()->bracket.front().id + ":1");
  anna.WaitFor("the player's card", [&] { return !anna.SheetKind().empty(); });
  check.Look("card of a long name");
  anna.App().sheets.CloseOverlay();

  // The stage begins: Anna fights the wide name, and every other pair is decided for a long name, a wide one or one
  // of markup.
  EditReplies<CupEnvelope>("/api/cups/", [&](CupEnvelope& envelope) {
    if (!envelope.cup || !envelope.cup->self) {
      return;
    }
    const std::string self = envelope.cup->self->participantId;
    std::map<std::string, std::string> names;
    int other = 0;
    for (CupMatch& match : envelope.cup->bracket) {
      // Pairs of later stages may not have both players yet, and the code below reads the second
      // one.
      if (match.playerIds.size() < 2) {
        continue;
      }
      const bool own = std::ranges::find(match.playerIds, self) != match.playerIds.end();
      for (const std::string& id : match.playerIds) {
        if (id != self) {
          // The names go round in threes over the pairs that are not the player's own. Three such
          // pairs get wide and long, markup and wide, long and markup. The second of each wins, so
          // the winners bear a long, a wide and a markup name in turn, and the bracket shows all
          // three kinds.
          names[id] = own ? name : std::vector{name, LongName(), MarkupName}.at(other++ % 3);
        }
      }
      if (!own) {
        match.status = CupMatchStatus::Finished;
        match.winnerId = match.playerIds[1];
      }
    }
    for (CupParticipant& participant : envelope.cup->participants) {
      // Players outside the pairs walked above, the player among them, are not in the map and keep
      // the name they came with.
      if (const auto named = names.find(participant.id); named != names.end()) {
        participant.name = named->second;
      }
    }
  });
  SkipToFight();
  world.Frames(2);
  const std::string foe = anna.Find("CupFoeHud/Fighter")->Get<TextLabel>()->Text();
  // The beginning and the end are checked and the middle is left open: the name may be shortened,
  // but the count at the end of the line has to survive it.
  EXPECT_TRUE(foe.starts_with("ЖЖ") && foe.ends_with("/150")) << "the foe's line reads " << foe;
  check.Look("cup battle against a wide name");
  anna.Press("CupShowBracket");
  anna.WaitForSheet("cup-bracket");
  EXPECT_TRUE(anna.Shows("Победитель: ‹color=#FF0000›x")) << "a winner's name of markup is not on show";
  check.Look("cup bracket, long names its winners");

  // The cup ends with a long name as champion.
  EditReplies<CupEnvelope>("/api/cups/", [&](CupEnvelope& envelope) {
    if (!envelope.cup) {
      return;
    }
    for (CupParticipant& participant : envelope.cup->participants) {
      if (participant.accountId != player.id) {
        participant.name = name;
        // Each rival is made champion in turn and the last one in the list remains. Since they all
        // bear the wide name, it does not matter which one that is, as long as it is not the
        // player.
        envelope.cup->championId = participant.id;
      }
    }
    envelope.cup->status = CupStatus::Finished;
  });
  // The edit touches replies that are still to come, so time has to move on before the app can
  // learn that the cup is over.
  SkipTo(App().ServerNow() + 5000);
  WaitForNode("CupChampion");
  check.Look("cup result, a long name its champion");

  EXPECT_FALSE(anna.Shows("<b>"));
  EXPECT_FALSE(anna.Shows(MarkupName));
  EXPECT_EQ(check.Report(), "");
}

INSTANTIATE_TEST_SUITE_P(Phones, CupWalk, Sizes, SizeName);

using StormWalk = Walked<StormTest>;

TEST_P(StormWalk, TheRouteAndItsBoard) {
  EnterStorm();
  WaitForNode("StormStart");
  check.Look("storm route");
  anna.Press("StormStart");
  // Starting the route leads to a choice of paths and not straight to a board, so the node of the
  // path itself is waited for before the look.
  WaitForNode("StormChoose " + std::string(StormPath::Hard));
  check.Look("storm route, a path to choose");
  Choose(StormPath::Hard);
  check.Look("storm board");
  // The run is left unfinished on purpose: home has to find room for it beside its usual content.
  LookAtHome("home, a storm run under way");
  EXPECT_EQ(check.Report(), "");
}

TEST_P(StormWalk, TheDaysResultsOfLongNames) {
  EditReplies<StormLeaderboard>("/api/storm/leaderboard", [&](StormLeaderboard& board) {
    board.rows.clear();
    for (const std::string& name : {WideName(), MarkupName, LongName(), WideName()}) {
      // Taken before the row is added, so it counts from 1. The fourth row gets the player's own
      // account, which puts the wide name in the player's own line as well as in a rival's.
      const int rank = static_cast<int>(board.rows.size()) + 1;
      board.rows.push_back({.rank = rank,
                            .completed = 10,
                            .accountId = rank == 4 ? player.id : "other" + std::to_string(rank),
                            .name = name,
                            .status = StormStatus::Finished,
                            .score = 6185});
    }
  });
  EnterStorm();
  WaitForNode("StormStart");
  anna.WaitFor("a free line", [&] { return !App().Account().FeaturedBusy(); });
  anna.PressText("Результаты дня");
  // The second row is the one of markup, so this text shows both that the edited table has arrived
  // and that its name was made neutral.
  anna.WaitForText("2. ‹color=#FF0000›x · ");
  check.Look("storm results of long names");
  EXPECT_FALSE(anna.Shows(MarkupName));
  EXPECT_EQ(check.Report(), "");
}

INSTANTIATE_TEST_SUITE_P(Phones, StormWalk, Sizes, SizeName);

}  // namespace
}  // namespace Vusk::Testing
