#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "authoring/export/content_builder.hpp"
#include "authoring/export/content_text.hpp"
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
  // Besides a line for each record: the version, and the opening and closing line of each of the four lists.
  constexpr int FrameLines = 1 + 4 * 2;
  EXPECT_EQ(std::ranges::count(committed, '\n'), Count(document->campaign) + Count(document->expeditions) +
                                                     Count(document->groups) + Count(document->dailyTemplates) +
                                                     FrameLines);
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
