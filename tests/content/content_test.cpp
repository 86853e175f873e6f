/*
 * Holds the committed catalogue to its promises: sound and distinct boards, separate id ranges,
 * texts that fit, a campaign that teaches and then hardens, themed albums and dailies of fitting
 * par. The tests read a catalogue loaded afresh for each of them. Two tests also compare it with
 * other sources, namely the list of released boards and the curriculum, which is matched lesson by
 * lesson in the order of the levels.
 */
#include <map>
#include <numeric>
#include <set>
#include <span>

#include <gtest/gtest.h>

#include "account/wire/board_signature.hpp"
#include "authoring/export/curriculum.hpp"
#include "base/lists.hpp"
#include "base/text.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "core/puzzle/race_generator.hpp"
#include "tests/content/board_rules.hpp"
#include "tests/content/committed.hpp"

namespace Vusk::Testing {
namespace {

using Core::Level;

// The campaign is a reference into the catalogue, so the catalogue must be declared first and live
// as long.
class Content : public testing::Test {
 protected:
  const Core::ContentCatalog catalog = CommittedCatalog();
  const std::vector<Level>& campaign = catalog.Campaign();
};

// Two levels with the same canonical text fail at the second insertion, whichever lists they come
// from. Earlier boards are not among these levels.
TEST_F(Content, EveryBoardIsSoundAndUnlikeTheOthers) {
  std::set<std::string> boards;
  for (const Level& level : EveryLevel(catalog)) {
    SCOPED_TRACE(level.id);
    ExpectSoundBoard(level);
    EXPECT_TRUE(boards.insert(Core::PuzzleEngine::Canonical(level)).second);
  }
}

TEST_F(Content, IdsNeverMeetEachOtherOrThoseOfRunTimeBoards) {
  // Weekly, room, cup and storm boards are numbered from 60000 up by the server.
  constexpr int FirstRunTimeId = 50000;
  std::set<int> ids;
  for (const Level& level : EveryLevel(catalog)) {
    EXPECT_TRUE(ids.insert(level.id).second) << level.id;
    EXPECT_LT(level.id, FirstRunTimeId);
  }
  for (const Level& race : Core::RaceGenerator::Create("any seed")) {
    EXPECT_GT(race.id, FirstRunTimeId);
  }
}

// Lower case comes first, so titles that differ only in capitals count as the same. Lengths are in
// code points, as a Cyrillic letter takes two bytes in UTF-8. Titles of daily templates are not
// checked here, but their subtitles are.
TEST_F(Content, TitlesAreDistinctOneLineRussianAndEveryLevelHasASubtitle) {
  constexpr std::size_t TitleRoom = 24;
  constexpr std::size_t SubtitleRoom = 90;
  std::set<std::string> titles;
  for (const Level& level : catalog.AllLevels()) {
    SCOPED_TRACE(level.title);
    EXPECT_TRUE(titles.insert(ToLower(level.title)).second);
    EXPECT_FALSE(IsBlank(level.title));
    EXPECT_LE(CodePointCount(level.title), TitleRoom);
    EXPECT_TRUE(std::ranges::all_of(DecodeUtf8(ToLower(level.title)), [](char32_t letter) {
      // The letter ё lies outside the range from а to я in Unicode and has to be named apart.
      return (letter >= U'а' && letter <= U'я') || Contains(std::u32string_view(U"ё -!"), letter);
    }));
  }
  for (const Level& level : EveryLevel(catalog)) {
    EXPECT_FALSE(IsBlank(level.subtitle)) << level.id;
    EXPECT_LE(CodePointCount(level.subtitle), SubtitleRoom) << level.id;
  }
}

// Ids run from 1 without a gap, so that the level with id n stands at index n - 1. A change to the
// order of the campaign therefore renumbers it.
TEST_F(Content, CampaignIsFiveHundredLevelsInChaptersOnBoardsOfEverySize) {
  ASSERT_EQ(Count(campaign), 500);
  std::set<int> sizes;
  for (int index = 0; index < Count(campaign); ++index) {
    EXPECT_EQ(campaign[index].id, index + 1);
    EXPECT_EQ(campaign[index].groupId, "");
    EXPECT_NE(campaign[index].chapter, "");
    sizes.insert(campaign[index].size);
  }
  EXPECT_EQ(sizes, (std::set{3, 4, 5, 6, 7}));
}

TEST_F(Content, CampaignTeachesEachMechanicAloneInTinyLessonsAndKeepsUsingIt) {
  constexpr int Lessons = 3;
  EXPECT_EQ(campaign.front().par, 1);
  auto previous = campaign.begin();
  for (const std::string rule : {"walls", "ice", "chains", "pull", "marked"}) {
    SCOPED_TRACE(rule);
    const auto uses = [&](const Level& level) { return Contains(level.requiredRules, rule); };
    // This must stop the test on failure: with 60 uses, the search below surely finds one, and at
    // least 60 levels follow from there, so the span of three stays inside the campaign.
    ASSERT_GE(std::ranges::count_if(campaign, uses), 60);
    const auto first = std::ranges::find_if(campaign, uses);
    // The first use must come more than three ids after the previous mechanic's, which keeps the
    // lessons of two mechanics from overlapping. For walls the count starts at level 1, so their
    // first lesson is level 5 or later.
    EXPECT_GT(first->id, previous->id + Lessons);
    for (const Level& lesson : std::span(first, Lessons)) {
      // Comparing the whole list, not just looking the rule up, makes sure that no second mechanic
      // is mixed into a lesson.
      EXPECT_EQ(lesson.requiredRules, std::vector{rule}) << lesson.id;
      EXPECT_LE(lesson.id, 150);
      EXPECT_LE(lesson.par, 4) << lesson.id;
      EXPECT_LE(lesson.size, 5) << lesson.id;
    }
    previous = first;
  }
}

// Works in slices of exactly 100 levels, so the campaign's length must stay a multiple of 100 for
// subspan to stay in range.
TEST_F(Content, CampaignGrowsHarderWithEveryHundredButHasRests) {
  double previousMean = 0;
  for (int start = 0; start < Count(campaign); start += 100) {
    const auto hundred = std::span(campaign).subspan(start, 100);
    // The sum is whole and only the division by 100.0 makes a fraction; dividing by a whole 100
    // would cut the mean down.
    const double mean = std::accumulate(hundred.begin(), hundred.end(), 0,
                                        [](int sum, const Level& level) { return sum + level.par; }) /
                        100.0;
    EXPECT_GT(mean, previousMean) << start;
    // A rest is a level at least one tap below the mean. With a mean of 6.4 those are the levels
    // of par 5 or less, and ten of them are needed.
    EXPECT_GE(std::ranges::count_if(hundred, [&](const Level& level) { return level.par <= mean - 1; }), 10) << start;
    previousMean = mean;
  }
  EXPECT_GE(previousMean, 10);
}

TEST_F(Content, SixAlbumsOfTenEachRewardASkin) {
  std::vector<std::string> ids;
  // A multiset keeps repeats, so two albums with the same reward would not pass for one. The ids
  // are a vector because the order of the albums matters too.
  std::multiset<std::string> rewards;
  for (const Core::ExpeditionGroup& group : catalog.Groups()) {
    SCOPED_TRACE(group.id);
    ids.push_back(group.id);
    rewards.insert(group.reward);
    EXPECT_NE(group.title, "");
    EXPECT_NE(group.subtitle, "");
    EXPECT_EQ(group.total, 10);
    ASSERT_EQ(Count(group.levelIds), 10);
    for (int index = 0; index < Count(group.levelIds); ++index) {
      const Level* level = catalog.Get(group.levelIds[index]);
      ASSERT_NE(level, nullptr);
      EXPECT_EQ(level->groupId, group.id);
      // The place within an album counts from 1, unlike the index of the loop.
      EXPECT_EQ(level->localIndex, index + 1);
    }
  }
  EXPECT_EQ(Count(catalog.Expeditions()), 60);
  EXPECT_EQ(ids, (std::vector<std::string>{"garden", "archipelago", "orbits", "knots", "attraction", "starfall"}));
  EXPECT_EQ(rewards, (std::multiset<std::string>{"amber", "ocean", "pearl", "berry", "lavender", "star"}));
}

// An album's icon promises its theme: a snowflake ice, islands walls, rings and a minus pulling chips, links chains.
TEST_F(Content, EveryAlbumKeepsToTheThemeOfItsIcon) {
  // Starfall is left out because it has no single theme; it is checked below by the union of its
  // rules.
  const std::pair<std::string_view, std::string_view> themes[] = {
      {"garden", "ice"}, {"archipelago", "walls"}, {"orbits", "pull"}, {"knots", "chains"}, {"attraction", "pull"}};
  for (const Core::ExpeditionGroup& group : catalog.Groups()) {
    SCOPED_TRACE(group.id);
    std::set<std::string> rules;
    for (const int id : group.levelIds) {
      const Level& level = *catalog.Get(id);
      rules.insert(level.requiredRules.begin(), level.requiredRules.end());
      for (const auto& [album, rule] : themes) {
        // For the pairs of other albums the first half is true and nothing is asked, so only the
        // level's own album puts a demand on it. Further rules beside the theme are allowed.
        EXPECT_TRUE(group.id != album || Contains(level.requiredRules, std::string(rule))) << level.id;
      }
    }
    if (group.id == "starfall") {
      EXPECT_EQ(rules, (std::set<std::string>{"walls", "ice", "chains", "pull", "marked"}));
    }
  }
}

TEST_F(Content, DailiesServeBeginnersAndEveryoneElse) {
  const std::vector<Level>& dailies = catalog.DailyTemplates();
  EXPECT_GE(Count(dailies), 180);
  std::set<std::string> templateIds;
  for (const Level& level : dailies) {
    EXPECT_GE(level.id, 10000);
    EXPECT_TRUE(level.templateId.starts_with("daily-v2-")) << level.id;
    EXPECT_TRUE(templateIds.insert(level.templateId).second) << level.id;
    // A template without rules may start at par 3, one with rules at par 5; both end at 9.
    EXPECT_GE(level.par, level.requiredRules.empty() ? 3 : 5) << level.id << " could never be picked";
    EXPECT_LE(level.par, 9) << level.id << " could never be picked";
  }
  // The two ranges share par 5, so a plain template of par 5 counts towards both.
  for (const auto& [low, high] : {std::pair(3, 5), std::pair(5, 9)}) {
    const auto plain = std::ranges::count_if(dailies, [&](const Level& level) {
      return level.requiredRules.empty() && level.par >= low && level.par <= high;
    });
    EXPECT_GE(plain, 30) << "par " << low << " to " << high;
  }
}

/// The first 16 hexadecimal digits of the board's signature, as the fixture of released boards holds them.
std::string ShortSignature(const Level& level) {
  constexpr std::size_t Digits = 16;
  return Networking::BoardSignature(level).substr(0, Digits);
}

/// By level id, every board that the level was released with.
std::map<int, std::vector<std::string>> ReleasedBoards() {
  // A line holds a level id and then the short signatures of its boards, parted by single spaces.
  // An id on two lines keeps the boards of the later one, so all boards of a level belong on one
  // line.
  std::map<int, std::vector<std::string>> boards;
  for (const std::string& line : Split(DiskFiles().Read(SourcePath("tests/content/released-boards.txt")), '\n')) {
    if (line.empty() || line.starts_with('#')) {
      continue;
    }
    std::vector<std::string> words = Split(line, ' ');
    boards[std::stoi(words.front())].assign(words.begin() + 1, words.end());
  }
  return boards;
}

// Has internal linkage, like its namesake in board_rules.cpp, so the two do not clash.
bool SolutionWins(const Level& level) {
  Core::BoardState state = Core::PuzzleEngine::Initial(level);
  for (const int chip : level.solution) {
    state = Core::PuzzleEngine::Step(level, state, chip).state;
  }
  return Core::PuzzleEngine::IsWon(level, state);
}

// A guest's solutions wait in the save until the player signs up, and the server replays each on the level's board:
// one made on a board that the level has since left behind must still find it among the level's earlier boards.
TEST_F(Content, KeepsEveryBoardThatALevelWasReleasedWith) {
  const auto released = ReleasedBoards();
  // Without this floor, an empty or shortened list would leave the loop little to check and the
  // test would still pass.
  ASSERT_GE(Count(released), 790);
  const std::vector<Level> levels = EveryLevel(catalog);
  for (const auto& [id, boards] : released) {
    SCOPED_TRACE(id);
    const auto level = std::ranges::find(levels, id, &Level::id);
    ASSERT_NE(level, levels.end()) << "a released level is gone";
    // The set starts with the present board, so an earlier board equal to it fails to insert just
    // as a repeated one does. The released signatures are then looked up in the present and
    // earlier boards together.
    std::set<std::string> kept{ShortSignature(*level)};
    for (const Level& earlier : catalog.EarlierBoards(id)) {
      EXPECT_TRUE(kept.insert(ShortSignature(earlier)).second) << "the present board, or one listed twice";
      // Earlier boards need a solution that wins, but are not held to the other rules of a sound
      // board.
      EXPECT_TRUE(SolutionWins(earlier));
      EXPECT_EQ(earlier.title, level->title);
    }
    for (const std::string& board : boards) {
      EXPECT_TRUE(kept.contains(board)) << "the board " << board << " is lost";
    }
  }
}

void ExpectFollowsLesson(const Level& level, const Authoring::Lesson& lesson) {
  SCOPED_TRACE(level.id);
  const Authoring::Recipe& recipe = lesson.recipe;
  EXPECT_EQ(level.subtitle, lesson.subtitle);
  EXPECT_EQ(level.par, recipe.par);
  EXPECT_EQ(Authoring::MechanicsOf(level), recipe.mechanics);
  // A drawn lesson shows its own board, so the size and chips of its recipe are not compared, nor
  // must each chip take part.
  if (lesson.drawing.empty()) {
    EXPECT_EQ(level.size, recipe.size);
    EXPECT_EQ(Count(level.chips), recipe.chips);
    EXPECT_TRUE(EveryChipTakesPart(level)) << "a chip that plays no part";
  }
  // The count is of tap sequences: the same taps in another winning order make a second solution
  // and break the promise.
  if (recipe.single) {
    EXPECT_EQ(CountShortestSolutions(level).all, 1);
  }
  if (recipe.detour) {
    // No shortest win may do without taking a chip off a goal that suits it.
    EXPECT_EQ(CountShortestSolutions(level).withoutDetour, 0);
  }
}

// Also fails when the curriculum was edited and scripts/export-native was not run.
TEST_F(Content, KeepsThePromisesOfTheCurriculum) {
  const Authoring::Curriculum curriculum = Authoring::ReadCurriculum(DiskFiles(), SourcePath("authoring/curriculum"));
  const std::vector<Level> levels = EveryLevel(catalog);
  // One running index pairs lessons with levels, in the order of chapters, albums and dailies. A
  // lesson added or removed in the curriculum alone shifts the pairs after it.
  int next = 0;
  for (const auto* sections : {&curriculum.chapters, &curriculum.albums, &curriculum.dailies}) {
    const bool daily = sections == &curriculum.dailies;
    for (const Authoring::Section& section : *sections) {
      for (const Authoring::Lesson& lesson : section.lessons) {
        // In the dailies the title is a number, the count of boards made from that line: "5" takes
        // five levels in a row. Elsewhere a lesson is one level and the title is its name.
        for (int left = daily ? std::stoi(lesson.title) : 1; left > 0; --left) {
          // at() throws when the lessons outnumber the levels; the check after the loops finds
          // levels left over.
          const Level& level = levels.at(next++);
          EXPECT_TRUE(daily || level.title == lesson.title) << lesson.title;
          ExpectFollowsLesson(level, lesson);
        }
      }
    }
  }
  EXPECT_EQ(next, Count(levels));
}

}  // namespace
}  // namespace Vusk::Testing
