/*
 * Plays storm runs through the app's own buttons and taps against a test server, from a whole
 * route to runs that are reset, given up, refused or made under the first rules. StormRoute builds
 * on StormTest, whose StartOn and Choose lead from the route screen to a room. A tap changes the
 * app's board at once, while the server's run, read with ServedRun, follows later; hence the waits
 * for confirmation between steps. Where a test needs an unusual answer, it alters the reply on its
 * way to the app and leaves the server's run as it was.
 */
#include <regex>

#include "account/wire/served_board.hpp"
#include "base/counted.hpp"
#include "base/text.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "server/storm/storm_rules.hpp"
#include "tests/cups/featured_test.hpp"

namespace Vusk::Testing {
namespace {

using namespace Networking;

class StormRoute : public StormTest {
 protected:
  /// The player works the result out from the figures beside it, the whole seconds left among them.
  void ExpectTheResultToAddUp() {
    const std::string shown = Join(anna.Texts(), "\n");
    // Takes one group of the pattern's first match as a number. Without a match it records a
    // failure and gives 0, so the sum is still worked out and printed with the whole screen.
    const auto number = [&](const std::string& pattern, int group = 1) {
      std::smatch match;
      EXPECT_TRUE(std::regex_search(shown, match, std::regex(pattern))) << pattern << " in " << shown;
      return match.empty() ? 0 : std::stoi(match[group]);
    };
    // One line gives both the time left and the result. With 2:05 left, the groups 2 and 05 make 2
    // * 60 + 5 = 125 seconds.
    const std::string left = "Осталось: (\\d+):(\\d\\d) · результат (\\d+)";
    const int seconds = number(left, 1) * 60 + number(left, 2);
    using namespace Server::Storm;
    // The weights are the server's own constants, so a change of the rules needs no change here.
    // For the run below, the sum is 5000 for the path and 900 for nine clean rooms, plus the spare
    // seconds, less one gust and whatever was undone or reset.
    EXPECT_EQ(number(left, 3), number("Очки пути: (\\d+)") + number("чистых комнат: (\\d+)") * CleanRoomPoints +
                                   seconds * SpareSecondPoints - number("Порывы: (\\d+)") * GustPenalty -
                                   number("отмены: (\\d+)") * UndoPenalty -
                                   number("перезапуски: (\\d+)") * ResetPenalty)
        << shown;
  }
};

TEST_F(StormRoute, IsPlayedToTheLastBeaconThroughAGust) {
  StartOn(StormPath::Hard);
  EXPECT_TRUE(anna.Shows("ШТОРМ · СЕКТОР 1/4") && anna.Shows("Рискованный путь · 1/2"));
  ExpectTheBoardsTimeLeft();
  EXPECT_FALSE(anna.Enabled("Action Отмена −2с"));
  // The callback checks the warning for each number of moves left, with the noun in the form that
  // the number takes.
  BringTheGust([&](int left) { EXPECT_TRUE(anna.Shows("До порыва " + Counted(left, Nouns::Moves))); });
  EXPECT_EQ(anna.TextOf("StormPressure"), "Порыв! −1 жизнь · −10 с · поле сохранено");
  EXPECT_TRUE(anna.Shows("Жизни 2/3 · решено 0 · бонус чистоты потерян"));
  world.Run(0.5);
  EXPECT_FALSE(anna.Find("StormGustFlash"));
  EXPECT_EQ(anna.Find("Board")->Position(), Vec2());

  const auto solveRooms = [&](int rooms) {
    for (int room = 0; room < rooms; ++room) {
      anna.SolveBoard();
      // The server has to count a room before the next one is begun or the next path is chosen.
      WaitForConfirmation();
    }
  };
  // The gust kept the board, so the first sector goes on from there. Its 2 rooms and the 3 + 2 + 3
  // of the loop below make 10; the gust spoiled the first, which leaves the 9 clean ones expected
  // at the end.
  solveRooms(2);
  for (const auto& [path, rooms] : {std::pair(StormPath::Safe, 3), {StormPath::Hard, 2}, {StormPath::Safe, 3}}) {
    Choose(path);
    world.clock.Advance(0.5);  // So that the time left is not a whole number of seconds.
    solveRooms(rooms);
  }
  anna.WaitForText("Маяк достигнут!");
  EXPECT_TRUE(anna.Shows("Очки пути: 5000 · чистых комнат: 9 (+900)\nПорывы: 1"));
  ExpectTheResultToAddUp();
  EXPECT_TRUE(anna.Shows("Новый личный рекорд дня: "));
  EXPECT_EQ(TimesHeard("StormGust"), 1);
  EXPECT_EQ(TimesHeard("StormClear"), 10);

  // Waits until no other request of this kind is under way before asking for the day's results.
  anna.WaitFor("a free line", [&] { return !App().Account().FeaturedBusy(); });
  anna.PressText("Результаты дня");
  const std::string line = Counted(ServedRun().score, Nouns::Points) + " · финиш · 10 комнат";
  anna.WaitForText("1. anna · " + line);

  // A name longer than any of ours, with markup, keeps to the row's first line.
  anna.PressText("Закрыть");
  // Only the reply is edited; on the server the player is still anna. The angle brackets of the
  // name appear as ‹ and ›, so the tag is read as text and not obeyed as markup.
  anna.network.FailNext("/api/storm/leaderboard", Fault::Edit([](const std::string& body) {
                          return ReplaceAll(body, R"("name":"anna")",
                                            R"("name":"<b>)" + std::string(200, 'W') + R"(")");
                        }));
  anna.WaitFor("a free line", [&] { return !App().Account().FeaturedBusy(); });
  anna.PressText("Результаты дня");
  // The name is cut where it would leave the row's first line, and what follows it stays whole.
  anna.WaitForText("1. ‹b›WWWW");
  anna.WaitForText("W… · " + line);
}

TEST_F(StormRoute, ATapMeantForTheNextRoomDoesNotOpenTheRulesOfTheScreenBetween) {
  StartOn(StormPath::Safe);
  constexpr int SearchedPositions = 200000;
  // The solution lists the chips to tap, in order. If none is found within the limit, value()
  // throws and the test fails here.
  std::vector<int> solution = Core::PuzzleEngine::Solve(App().level, App().state, SearchedPositions).solution.value();
  const int last = solution.back();
  // The last tap is held back until the others are confirmed, so that the room ends at a known
  // moment and the quick tap can be timed from it.
  solution.pop_back();
  for (const int chipId : solution) {
    anna.TapChip(chipId);
  }
  WaitForConfirmation();
  anna.TapChip(last);
  anna.WaitForText("Комната пройдена");
  // The player taps on at a fast pace, where the next room's chips will be, and finds «Правила» there.
  world.Run(0.15);
  // Brings the button's bounds up to date, since the tap is aimed at their centre.
  anna.GetHost().GetScene().UpdateLayout();
  anna.Tap(anna.FindText("Правила")->WorldBounds().Centre());
  EXPECT_EQ(anna.SheetKind(), "");
  WaitForBoard();
  // Asked again once the next room is up, in case the tap took effect late.
  EXPECT_EQ(anna.SheetKind(), "");
  EXPECT_TRUE(anna.Shows("Тихая тропа · 2/3"));
}

TEST_F(StormRoute, ARunCanBeResetGivenUpAndBegunAgain) {
  StartOn(StormPath::Safe);
  anna.MakeMove();
  WaitForConfirmation();
  anna.Press("Action Заново −1♥");
  anna.WaitForText("Жизни 2/3");
  // A reset costs one life of three and puts every chip back where the level has it.
  EXPECT_EQ(App().state.chips, App().level.chips);

  anna.Press("IconButton Links");
  anna.PressText("Завершить попытку");
  anna.PressText("Завершить");
  anna.WaitForText("Попытка завершена. Можно начать ещё раз.");
  anna.Press("StormRestartRun");
  anna.WaitForText("Осталось 4:00 · жизни 3/3");
  // 4:00 is 4 * 60 = 240 seconds, so the clock lands exactly on the end of the run, with nothing
  // to spare.
  world.clock.Advance(240);
  anna.WaitForText("Время истекло.");
}

TEST_F(StormRoute, TheRouteScreenTellsWhyACommandFailed) {
  EnterStorm();
  anna.network.FailNext("/api/storm/start", Fault::Answer(409, R"({"message":"Шторм <i>сегодня</i> закрыт."})"));
  anna.Press("StormStart");
  anna.WaitForText("Шторм ‹i›сегодня‹/i› закрыт.");
  EXPECT_FALSE(anna.Shows("<i>"));
  // The refusal was set for one request only, so the same button now starts the run, and the
  // message must go with it.
  anna.Press("StormStart");
  WaitForNode("StormChoose safe");
  EXPECT_FALSE(anna.Find("StormStatus"));
}

TEST_F(StormRoute, ARunOfTheFirstRulesHasThreeSectorsAndNoPressure) {
  // Set before the storm is entered, so that no reply shows the app the newer rules. Replies
  // without a run pass unchanged.
  EditReplies<StormEnvelope>("/api/storm/", [](StormEnvelope& reply) {
    if (reply.run) {
      reply.run->rulesVersion = 1;
      reply.run->forkCount = 0;
    }
  });
  EnterStorm();
  anna.Press("StormStart");
  anna.WaitForText("Сектор 1 из 3");
  EXPECT_FALSE(anna.Shows("за сектор"));
  Choose(StormPath::Safe);
  EXPECT_TRUE(anna.Shows("серверная попытка"));
  EXPECT_FALSE(anna.Find("StormPressure"));
}

TEST_F(StormRoute, ARoomThatBreaksTheRulesTakesNoTaps) {
  StartOn(StormPath::Safe);
  const std::function<void(StormRun&)> spoilers[] = {
      [](StormRun& run) { run.currentLevel->size = 0; },
      [](StormRun& run) {
        // The level and the board get the same repeated id. They still agree with each other, so
        // the repetition is the only thing to refuse.
        run.currentLevel->chips.at(1).id = run.currentLevel->chips.at(0).id;
        run.board->chips.at(1).id = run.board->chips.at(0).id;
      },
  };
  for (const auto& spoil : spoilers) {
    // Clears the message left by the spoiler before, which would otherwise satisfy the check of
    // the text below.
    App().toaster.Clear();
    EditReplies<StormEnvelope>("/api/storm/", [&](StormEnvelope& reply) {
      // The spoilers dereference both the level and the board, so a reply that lacks either is
      // left alone.
      if (reply.run && reply.run->currentLevel && reply.run->board) {
        spoil(*reply.run);
      }
    });
    anna.WaitFor("the board to close", [&] { return !App().CanPlay(); }, 2);
    EXPECT_EQ(anna.ToastText(), Networking::UnplayableBoardText);
    // The refused level has not replaced the one in the app, which is still valid.
    EXPECT_TRUE(Core::PuzzleEngine::IsValid(App().level));
    // An empty edit lets the replies through as they are, and the board opens again without the
    // player doing anything.
    EditReplies<StormEnvelope>("/api/storm/", {});
    anna.WaitFor("the board", [&] { return App().CanPlay(); }, 2);
  }
  anna.SolveBoard();
  anna.WaitForText("Комната пройдена");
}

}  // namespace
}  // namespace Vusk::Testing
