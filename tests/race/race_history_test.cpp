/*
 * Seeds an in-memory file with JSON, opens a fresh history on it for each step, and checks which
 * board keys survive loading and remembering and which warnings reach the log.
 */
#include "rooms/race/race_history.hpp"

#include <gtest/gtest.h>

#include "base/record.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "core/puzzle/race_generator.hpp"
#include "tests/support/memory_files.hpp"
#include "tests/support/recorded_log.hpp"

namespace Vusk::Testing {
namespace {

using Texts = std::vector<std::string>;

class RaceHistoryTest : public testing::Test {
 protected:
  UI::RaceHistory Open() { return {files, log, "/save"}; }

  const std::string path = "/save.race-history.json";
  MemoryFiles files;
  RecordedLog log;
};

TEST_F(RaceHistoryTest, KeepsTheNewestTwelveHundredBoards) {
  Texts keys;
  for (int number = 0; number < 1250; ++number) {
    keys.push_back(std::to_string(number));
  }
  files.contents[path] = R"({"keys":)" + ToJson(keys) + "}";
  // Loading already trims from the front: of 1250 keys the oldest 50, "0" to "49", go.
  EXPECT_EQ(Open().Keys().front(), "50");

  const auto fields = Core::RaceGenerator::Create("seed");
  Open().Remember(fields);
  const Texts stored = Open().Keys();
  ASSERT_EQ(stored.size(), 1200);
  // Remembering the twelve new fields pushes out twelve more from the front, so the first key
  // moves from 50 to 62.
  EXPECT_EQ(stored.front(), "62");
  EXPECT_EQ(stored.back(), Core::PuzzleEngine::Canonical(fields.back()));
}

TEST_F(RaceHistoryTest, DropsRepeatedEmptyAndOverlongKeys) {
  files.contents[path] = R"({"keys":["a","","a",")" + std::string(1001, 'x') + R"(","b"]})";
  EXPECT_EQ(Open().Keys(), (Texts{"a", "b"}));
}

TEST_F(RaceHistoryTest, OnlyWarnsOfAFileThatCannotBeReadOrWritten) {
  files.contents[path] = "{broken";
  files.FailWrites();
  // Remembering nothing still tries to save, which is why both warnings are expected.
  Open().Remember({});
  EXPECT_EQ(log.warnings, (Texts{"VUSK race history: FormatError", "VUSK race history save: FileError"}));
  EXPECT_EQ(files.contents[path + ".corrupt"], "{broken");
}

}  // namespace
}  // namespace Vusk::Testing
