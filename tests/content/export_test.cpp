#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "authoring/export/content_builder.hpp"
#include "authoring/export/content_text.hpp"
#include "authoring/export/earlier_boards.hpp"
#include "base/lists.hpp"
#include "base/record.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "tests/content/committed.hpp"

namespace Vusk::Testing {
namespace {

using Authoring::ParseSections;

std::string Export(const Authoring::Curriculum& curriculum, int threads) {
  return Authoring::ContentText(Authoring::BuildContent(curriculum, threads, [](int, int) {}));
}

TEST(Export, GivesTheSameBytesOnAnyNumberOfThreadsAndNoBoardTwice) {
  // So few boards fit this line that every seed finds the same best one.
  const Authoring::Curriculum curriculum{.dailies = ParseSections("= Tiny\n4x4 3 chips par 2 | 5 | Text")};
  const std::string text = Export(curriculum, 1);
  EXPECT_EQ(text, Export(curriculum, 3));

  std::set<std::string> boards;
  for (const Core::Level& level : EveryLevel(Core::ContentCatalog::FromJson(text))) {
    boards.insert(Core::PuzzleEngine::Canonical(level));
  }
  EXPECT_EQ(Count(boards), 5);
}

// A change to the generator changes every board; this notices one that was not followed by an export.
TEST(Export, ReproducesTheCommittedFirstChapter) {
  const Authoring::Curriculum whole = Authoring::ReadCurriculum(DiskFiles(), SourcePath("authoring/curriculum"));
  const auto exported = Core::ContentCatalog::FromJson(Export({.chapters = {whole.chapters.front()}}, 2));
  const Core::ContentCatalog committed = CommittedCatalog();
  ASSERT_FALSE(exported.Campaign().empty());
  for (const Core::Level& level : exported.Campaign()) {
    EXPECT_EQ(level, committed.Campaign().at(level.id - 1)) << level.id;
  }
}

TEST(Export, CommittedTheContentOneLevelALineAsTheExportWritesIt) {
  const std::string committed = DiskFiles().Read(SourcePath("resources/vusk-content.json"));
  const auto document = FromJson<Core::ContentDocument>(committed, OnMismatch::Fail);
  ASSERT_TRUE(document);
  EXPECT_EQ(Authoring::ContentText(*document), committed);
  // Besides a line for each record: the version, and the opening and closing line of each of the five lists.
  constexpr int FrameLines = 1 + 5 * 2;
  EXPECT_EQ(std::ranges::count(committed, '\n'), Count(document->campaign) + Count(document->expeditions) +
                                                     Count(document->groups) + Count(document->dailyTemplates) +
                                                     Count(document->earlierBoards) + FrameLines);
}

TEST(Export, KeepsTheBoardsThatReleasedLevelsLeaveBehind) {
  // A board of one chip in the top row, in the given column.
  const auto level = [](int id, int column) {
    return Core::Level{.id = id, .size = 3, .par = 1, .chips = {{{0, column}, 0}}, .goals = {{2, 2}}, .solution = {0}};
  };
  const auto earlier = [&](int id, int column) { return Core::BoardOf(level(id, column)); };
  Core::ContentDocument released{.campaign = {level(1, 0), level(2, 0), level(3, 0)},
                                 .earlierBoards = {earlier(1, 1), earlier(3, 2), earlier(9, 0)}};
  released.campaign[1].walls = {{1, 0}, {1, 1}};
  Core::ContentDocument fresh{.campaign = {level(1, 2), level(2, 0), level(3, 2)}};
  // The same board as before, in another order and with another solution.
  fresh.campaign[1].walls = {{1, 1}, {1, 0}};
  fresh.campaign[1].solution = {0, 0};

  const Core::ContentDocument kept = Authoring::KeepEarlierBoards(released, fresh);
  EXPECT_EQ(kept.campaign, fresh.campaign);
  // Level 1 keeps its board of before and gains the one it leaves; level 3 goes back to its earlier board and keeps
  // the one it leaves instead; level 9 is gone.
  EXPECT_EQ(kept.earlierBoards, (std::vector{earlier(1, 1), earlier(1, 0), earlier(3, 0)}));
  EXPECT_EQ(Authoring::KeepEarlierBoards(kept, kept).earlierBoards, kept.earlierBoards) << "a second export";

  const auto catalog = Core::ContentCatalog::FromJson(Authoring::ContentText(kept));
  EXPECT_EQ(Count(catalog.EarlierBoards(1)), 2);
}

TEST(Export, SaysWhatIsWrongWithTheCurriculum) {
  const struct {
    std::string text;
    const char* complaint;
  } cases[] = {
      {"4x4 3 chips par 2 | A | B", "line 1: expected a heading"},
      {"= C\n4x4 3 chips par 2 | A", "line 2: expected recipe | title"},
      {"= C\n4x5 3 chips par 2 | A | B", "line 2: expected a recipe"},
      {"= C\n3x3 8 chips par 2 | A | B", "too many chips"},
      {"= C\n\n4x4 3 chips par 2 lava | A | B", "line 3: unknown word lava"},
      {"= C\ndrawn par 2 | A | B\n . . .\n +o + o\n . . .", "A: The drawing has another par"},
      {"= C\ndrawn par 1 | A | B\n . . .\n +o o +\n . . .", "A: A hint cannot solve"},
      {"= C\ndrawn par 1 | A | B\n . . .\n +o + o", "A: The drawing is not square"},
      {"= C\ndrawn par 2 chains | A | B\n . . .\n +!o + o\n . . .", "A: A chained chip stands on a goal"},
  };
  for (const auto& [text, complaint] : cases) {
    try {
      Export({.chapters = ParseSections(text)}, 1);
      ADD_FAILURE() << "accepted " << text;
    } catch (const std::exception& error) {
      EXPECT_NE(std::string_view(error.what()).find(complaint), std::string_view::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace Vusk::Testing
