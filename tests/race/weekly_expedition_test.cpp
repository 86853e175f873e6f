/*
 * Runs the weekly expedition on simulated phones against the test server, from loading the week to
 * earning its token alone or as a pair. The fixture fetches the server's week once; tests that
 * need a damaged, expired or altered one change a copy and have the phone's network return it in
 * place of the server's answer. Results are kept in the phone's weekly store, which some tests
 * fill directly to reach a state without playing.
 */
#include "rooms/weekly/weekly_expedition.hpp"

#include <algorithm>

#include "app/menus/collection_sheet.hpp"
#include "app/menus/modes_menu.hpp"
#include "app/shell/navigator.hpp"
#include "base/date.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "rooms/client/room_client.hpp"
#include "rooms/weekly/weekly_store.hpp"
#include "tests/game_rig/online_game_test.hpp"
#include "tests/server_rig/taps.hpp"
#include "ui/factory.hpp"
#include "ui/graphics/vusk_graphic.hpp"

namespace Vusk::Testing {
namespace {

using Networking::WeeklyEvent;

constexpr const char* WeeklyRoute = "/api/events/weekly";

class WeeklyTest : public OnlineGameTest {
 protected:
  static void OpenWeek(GamePhone& phone) {
    phone.App().Weekly().OpenWeekly();
    phone.WaitForSheet("weekly");
  }

  /// The two players tap the level's solution in turns.
  void SolveTogether(int levelIndex) {
    const Core::Level& level = week.levels[levelIndex];
    // The taps are worked out from the level's initial state, so they must be played in order on a
    // fresh board.
    for (const int chipId : WinningTaps(level, Core::PuzzleEngine::Initial(level))) {
      // A board of another level, or one with a sheet open over it, does not count as a turn.
      const auto mayMove = [&](GamePhone& phone) {
        return phone.App().CanPlay() && phone.App().room->levelIndex == levelIndex && phone.SheetKind().empty();
      };
      anna.WaitFor("a turn", [&] { return mayMove(anna) || mayMove(boris); });
      GamePhone& mover = mayMove(anna) ? anna : boris;
      // Read before the tap: the wait below ends when the revision rises above this one, so
      // reading it afterwards could miss the answer and wait for another.
      const int revision = mover.App().room->revision;
      mover.TapChip(chipId);
      mover.WaitFor("the move's answer", [&] { return mover.App().room->revision > revision; });
    }
  }

  const WeeklyEvent week = Read<WeeklyEvent>(server.Get(WeeklyRoute));
};

TEST_F(WeeklyTest, TenPerfectLevelsAloneEarnTheTokenOnce) {
  anna.Launch();
  world.Run(1);
  anna.App().Collections().OpenAlbums();
  anna.Press("WeeklyJourney/Button Собрать альбом недели");
  EXPECT_TRUE(anna.Shows(week.title));
  anna.PressText("Продолжить соло");
  for (int number = 1; number <= 10; ++number) {
    anna.WaitForText("ЭКСПЕДИЦИЯ НЕДЕЛИ · " + std::to_string(number) + "/10");
    anna.SolveBoard();
    anna.WaitForSheet("solo");
    EXPECT_TRUE(anna.Shows(number < 10 ? std::to_string(number) + "/10 идеально до памятного жетона"
                                       : "Десять идеальных решений! Получен памятный жетон недели."));
    anna.App().Navigation().ContinueAfterWin();
  }
  EXPECT_EQ(anna.SheetKind(), "weekly");
  // Weekly wins stay out of the ordinary solo statistics.
  EXPECT_EQ(anna.App().progress.GetStats().completed, 0);

  // A second launch shows that the marks and the token were saved, not just held in memory.
  anna.Launch();
  OpenWeek(anna);
  EXPECT_TRUE(anna.Shows("10/10 отметок · 10/10 идеально"));
  EXPECT_TRUE(anna.Find("WeekToken " + week.id + " solo"));
  // Solving a level again brings the message that the token is already owned, not a second award.
  anna.Press("Button 3");
  anna.SolveBoard();
  anna.WaitForText("Памятный жетон этой недели уже в твоей коллекции.");
}

/// The contrast ratio of two opaque colours, as readability guidelines define it.
double Contrast(Color one, Color other) {
  const auto luminance = [](Color color) {
    const auto linear = [](float channel) {
      // Undoes the sRGB curve: a straight line for very dark channels, a power above 0.03928.
      // Luminance is a sum of light, so the channels have to be linear before they are weighted.
      return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
  };
  const auto [darker, lighter] = std::minmax(luminance(one), luminance(other));
  return (lighter + 0.05) / (darker + 0.05);
}

TEST_F(WeeklyTest, EveryTileNumberIsReadableOnItsFill) {
  UI::VuskApp& app = anna.Launch();
  // The three tiles get three states: level 1 solved at par, level 2 two moves over it, level 3
  // not played.
  app.weeklyStore->RecordSolo(week, 1, week.levels[0].par);
  app.weeklyStore->RecordSolo(week, 2, week.levels[1].par + 2);
  OpenWeek(anna);
  for (const char* tile : {"Button 1", "Button 2", "Button 3"}) {
    const Ref<Button> button = anna.Find(tile)->Get<Button>();
    EXPECT_GE(Contrast(UI::CaptionOf(button)->GetColor(), UI::BackgroundOf(button)->GetColor()), 3) << tile;
  }
}

TEST_F(WeeklyTest, ContinuesWithTheFirstUnsolvedLevelAndThenWithTheFirstImperfect) {
  UI::VuskApp& app = anna.Launch();
  const auto record = [&](int number, int overPar) {
    app.weeklyStore->RecordSolo(week, number, week.levels[number - 1].par + overPar);
  };
  const auto continued = [&] {
    OpenWeek(anna);
    anna.PressText("Продолжить соло");
    return app.level.localIndex;
  };
  record(1, 0);
  record(2, 1);
  // Level 2 is over par, but the unsolved level 3 comes before it.
  EXPECT_EQ(continued(), 3);
  // Now all ten are solved and just level 7 is a move over par; level 2 is improved to par on the
  // way.
  for (int number = 2; number <= 10; ++number) {
    record(number, number == 7 ? 1 : 0);
  }
  EXPECT_EQ(continued(), 7);
  record(7, 0);
  // With nothing left to solve or improve, it starts again from level 1.
  EXPECT_EQ(continued(), 1);
}

TEST_F(WeeklyTest, TheLoadingSheetBecomesTheWeekWhenARetrySucceeds) {
  anna.network.unplugged = true;
  anna.Launch().Weekly().OpenWeekly();
  world.Run(1);
  ASSERT_EQ(anna.SheetKind(), "weekly-loading");

  anna.network.unplugged = false;
  anna.PressText("Повторить загрузку");
  anna.WaitForSheet("weekly");
}

TEST_F(WeeklyTest, AWeekThatLooksExpiredIsNotAskedForAgainAndAgain) {
  WeeklyEvent expired = week;
  expired.endsAt = world.clock.UtcMillis() - MillisPerDay;
  anna.network.FailAlways(WeeklyRoute, Fault::Answer(200, ToJson(expired)));
  anna.Launch();
  // Lets any request made by the launch go out and be forgotten, so that the counts below start
  // from the opening of the sheet.
  world.Run(1);
  anna.network.ForgetSent();

  anna.App().Weekly().OpenWeekly();
  world.Run(10);
  // Ten seconds on the sheet bring one request; the second comes only with the press of the retry
  // button.
  EXPECT_EQ(anna.network.Sent(WeeklyRoute).size(), 1);
  anna.PressText("Повторить загрузку");
  world.Run(10);
  EXPECT_EQ(anna.network.Sent(WeeklyRoute).size(), 2);
}

TEST_F(WeeklyTest, AnUnusableWeekIsRefusedAndThePreviousOneStays) {
  anna.Launch();
  OpenWeek(anna);
  // The damages are an id that is a Tuesday where a week starts on a Monday, a board size of 99,
  // and two chips that share an id.
  void (*const damages[])(WeeklyEvent&) = {
      [](WeeklyEvent& bad) { bad.id = "2025-03-11"; },
      [](WeeklyEvent& bad) { bad.levels[6].size = 99; },
      [](WeeklyEvent& bad) { bad.levels[3].chips.at(1).id = bad.levels[3].chips.at(0).id; },
  };
  for (const auto damage : damages) {
    WeeklyEvent bad = week;
    bad.title = "Негодная";
    damage(bad);
    anna.network.FailNext(WeeklyRoute, Fault::Answer(200, ToJson(bad)));
    anna.App().WeeklyEventRequested();
    anna.WaitForText("Недельная экспедиция пока недоступна. Можно играть в обычные задачи.");
    OpenWeek(anna);
    EXPECT_EQ(anna.App().sheets.Headline()->Text(), week.title);
    // Each round expects the same toast, so one left over would satisfy the next round's wait at
    // once.
    anna.WaitFor("the toast to go", [&] { return anna.ToastText().empty(); });
  }
}

TEST_F(WeeklyTest, AWeekWhoseChipsHaveAnEmptyKindIsPlayedAsPush) {
  WeeklyEvent blank = week;
  blank.title = "Без видов";
  int blanked = 0;
  for (Core::Level& level : blank.levels) {
    for (Core::Chip& chip : level.chips) {
      if (chip.kind == Core::ChipKind::Push) {
        chip.kind.clear();
        ++blanked;
      }
    }
  }
  // Without a push chip in the week the test would prove nothing.
  ASSERT_GT(blanked, 0);
  anna.network.FailAlways(WeeklyRoute, Fault::Answer(200, ToJson(blank)));
  anna.Launch();
  OpenWeek(anna);
  EXPECT_EQ(anna.App().sheets.Headline()->Text(), blank.title);
  anna.App().Weekly().LoadWeekly(1);
  anna.WaitFor("the board", [&] { return anna.App().CanPlay(); });
  EXPECT_TRUE(std::ranges::none_of(anna.App().level.chips, [](const Core::Chip& chip) { return chip.kind.empty(); }));
  anna.SolveBoard();
  anna.WaitForSheet("solo");
}

TEST_F(WeeklyTest, AWeeksWordsWithMarkupAreShownAsPlainTextOnItsSheetAndBoards) {
  WeeklyEvent marked = week;
  marked.title = "<b>Острова</b>";
  marked.subtitle = "<i>Тихие</i> воды";
  for (std::size_t i = 0; i < marked.levels.size(); ++i) {
    marked.levels[i].title = "<b>Остров</b> " + std::to_string(i + 1);
    marked.levels[i].subtitle = "<i>Мель</i>";
  }
  anna.network.FailAlways(WeeklyRoute, Fault::Answer(200, ToJson(marked)));
  anna.Launch();
  OpenWeek(anna);
  EXPECT_EQ(anna.App().sheets.Headline()->Text(), "‹b›Острова‹/b›");
  EXPECT_TRUE(anna.FindText("‹i›Тихие‹/i› воды"));
  anna.PressText("Продолжить соло");
  anna.WaitForText("ЭКСПЕДИЦИЯ НЕДЕЛИ · 1/10");
  EXPECT_TRUE(anna.FindText("‹b›Остров‹/b› 1")) << "the board's title";
  EXPECT_TRUE(anna.FindText("‹i›Мель‹/i›")) << "the board's subtitle";
  // A plain '<' in any text would mean that a label got the words without their angle brackets
  // replaced by ‹ and ›.
  for (const std::string& text : anna.Texts()) {
    EXPECT_EQ(text.find('<'), std::string::npos) << text;
  }
}

TEST_F(WeeklyTest, TheShelfShowsTheEightNewestTokensByTheirIsoWeeks) {
  auto& tokens = anna.Launch().weeklyStore->Data().tokens;
  for (int weeks = 0; weeks < 9; ++weeks) {
    // Nine Mondays, from 2020-11-23 to 2021-01-18. The 2024 token makes ten, so the two oldest,
    // 2020-11-23 and 2020-11-30, fall off a shelf of eight.
    tokens.push_back({Date{2020, 11, 23}.AddDays(7 * weeks).Iso(), "solo"});
  }
  tokens.push_back({"2024-12-30", "team"});
  OpenWeek(anna);

  const auto engraving = [&](const std::string& token) {
    const auto labels = anna.Find("WeekToken " + token)->All<TextLabel>();
    return labels[0]->Text() + " " + labels[1]->Text() + " " + labels[2]->Text();
  };
  // An ISO week belongs to the year of its Thursday: for 2024-12-30 that is 2025-01-02, so week 1
  // of 2025, while for 2020-12-28 it is 2020-12-31, so week 53 of 2020.
  EXPECT_EQ(engraving("2024-12-30 team"), "2025 01 ВМЕСТЕ");
  EXPECT_EQ(engraving("2021-01-04 solo"), "2021 01 СОЛО");
  EXPECT_EQ(engraving("2020-12-28 solo"), "2020 53 СОЛО");
  EXPECT_TRUE(anna.Find("WeekToken 2020-12-07 solo"));
  EXPECT_FALSE(anna.Find("WeekToken 2020-11-30 solo"));
}

TEST_F(WeeklyTest, TwoPlayersFillTheTeamAlbumAndBothEarnTheToken) {
  anna.Launch();
  boris.Launch();
  OpenWeek(anna);
  anna.PressText("Собрать вместе");
  anna.WaitFor("the room", [&] { return anna.App().room.has_value(); });
  boris.App().Rooms().Join(anna.App().room->code, "Борис");
  SolveTogether(0);

  anna.WaitForSheet("room-stage");
  anna.WaitForSheet("");
  anna.App().Modes().OpenRoomLobby();
  EXPECT_TRUE(anna.Shows("1/10 общих отметок · 1/10 идеально"));
  const auto inkOf = [&](const char* stamp) { return anna.Find(stamp)->First<TextLabel>()->GetColor(); };
  EXPECT_NE(inkOf("TeamAlbum/Button 1"), inkOf("TeamAlbum/Button 2")) << "light ink is lost on a perfect stamp";
  anna.Press("TeamAlbum/Button 1");
  EXPECT_TRUE(anna.ToastText().ends_with(" · ориентир " + std::to_string(week.levels[0].par) + " · идеально"));
  anna.Press("TeamAlbum/Button 2");
  EXPECT_EQ(anna.ToastText(), "Этап ещё впереди.");
  // The lobby must be closed again, since SolveTogether gives no turn to a phone with an open
  // sheet.
  anna.Back();

  for (int levelIndex = 1; levelIndex < 10; ++levelIndex) {
    SolveTogether(levelIndex);
  }
  for (GamePhone* phone : {&anna, &boris}) {
    phone->WaitForSheet("room-final");
    EXPECT_TRUE(phone->Shows("Недельный альбом собран идеально! Получен памятный жетон недели."));
    phone->PressText("На главную");
    OpenWeek(*phone);
    EXPECT_TRUE(phone->Find("WeekToken " + week.id + " team"));
  }
}

}  // namespace
}  // namespace Vusk::Testing
