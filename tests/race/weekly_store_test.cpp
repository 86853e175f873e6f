/*
 * Exercises the weekly store on in-memory files, where a test can plant damage or make an
 * operation fail. Open builds a new store that reads the file again, so a check through a second
 * Open sees what was saved rather than what is in memory. The fixture's event has ten levels with
 * a par of 9, against which results count as perfect.
 */
#include "rooms/weekly/weekly_store.hpp"

#include <gtest/gtest.h>

#include "account/wire/room_snapshot.hpp"
#include "account/wire/weekly_event.hpp"
#include "base/record.hpp"
#include "tests/support/memory_files.hpp"
#include "tests/support/recorded_log.hpp"

namespace Vusk::Testing {
namespace {

using UI::WeeklyStore;

// A Monday; the days before and after it serve below as weeks to be refused.
constexpr const char* Week = "2025-03-10";
constexpr int Par = 9;

class WeeklyStoreTest : public testing::Test {
 protected:
  WeeklyStoreTest() {
    for (int index = 1; index <= 10; ++index) {
      Core::Level& level = event.levels.emplace_back();
      level.localIndex = index;
      level.par = Par;
    }
  }

  WeeklyStore Open() { return {files, log, path}; }

  const std::string path = "/save.events.json";
  Networking::WeeklyEvent event{.id = Week};
  MemoryFiles files;
  RecordedLog log;
};

TEST_F(WeeklyStoreTest, LoadsOnlyValidEntriesAndKeepsTheHints) {
  // Refused here are the indexes 0 and 11, a null, 0 moves, a Tuesday, a month without its leading
  // zero, a hint count of -1 and a token for a Sunday; a hint count of 0 is kept.
  files.contents[path] = R"({"version":3,
    "best":[{"week":"2025-03-10","index":0,"moves":4}, {"week":"2025-03-10","index":11,"moves":4}, null,
            {"week":"2025-03-10","index":1,"moves":0}, {"week":"2025-03-11","index":1,"moves":4},
            {"week":"2025-3-10","index":1,"moves":4}, {"week":"2025-03-10","index":2,"moves":4,"par":5}],
    "hints":[{"week":"2025-03-10","index":2,"count":0}, {"week":"2025-03-10","index":3,"count":-1}],
    "tokens":[{"week":"2025-03-09","source":"solo"}]})";
  Open().Save();
  EXPECT_EQ(ToJson(Open().Data()), R"({"version":3,"best":[{"week":"2025-03-10","index":2,"moves":4,"par":5}],)"
                                   R"("hints":[{"week":"2025-03-10","index":2,"count":0}],"tokens":[]})");
}

TEST_F(WeeklyStoreTest, WritesOnlyAnImprovement) {
  WeeklyStore store = Open();
  store.RecordSolo(event, 1, 12);
  EXPECT_EQ(store.Perfect(event), 0);
  store.RecordSolo(event, 1, Par);
  EXPECT_EQ(store.Perfect(event), 1);

  const auto written = files.contents;
  store.RecordSolo(event, 1, 15);
  store.RecordSolo(event, 2, 0);
  store.RecordSolo(event, 11, Par);
  EXPECT_EQ(files.contents, written);
  EXPECT_EQ(Open().Best(Week, 1), Par);
  EXPECT_EQ(Open().Completed(event), 1);
}

TEST_F(WeeklyStoreTest, AwardsTheTokenOnceForTenPerfectLevelsByTheLatestPars) {
  WeeklyStore store = Open();
  for (int index = 1; index <= 10; ++index) {
    EXPECT_FALSE(store.RecordSolo(event, index, index == 4 ? Par + 1 : Par));
  }
  // levels[3] is level 4, saved with 10 moves. Raising its par to 10 makes that perfect, and the
  // next recording, though of level 1, awards the token.
  event.levels[3].par = Par + 1;
  EXPECT_TRUE(store.RecordSolo(event, 1, Par));
  EXPECT_FALSE(store.RecordSolo(event, 4, Par));
  EXPECT_EQ(ToJson(Open().Data().tokens), R"([{"week":"2025-03-10","source":"solo"}])");
}

TEST_F(WeeklyStoreTest, ATeamAlbumCompletesTheSoloResults) {
  WeeklyStore store = Open();
  EXPECT_FALSE(
      store.RecordTeamWeek(Week, {{3, 7, Par, true}, {3, 5, Par, true}, {4, 20, Par, true}, {10, 1, 1, true}}));
  EXPECT_EQ(ToJson(Open().Data().best), R"([{"week":"2025-03-10","index":4,"moves":5,"par":9}])");

  for (int index = 1; index <= 9; ++index) {
    store.RecordSolo(event, index, Par);
  }
  EXPECT_FALSE(store.RecordTeamWeek("2025-03-11", {{9, Par, Par, true}}));
  // Entry 9 is level 10, the one still missing, so the team result completes the ten and gives the
  // token its source.
  EXPECT_TRUE(store.RecordTeamWeek(Week, {{9, Par, Par, true}}));
  EXPECT_EQ(ToJson(Open().Data().tokens), R"([{"week":"2025-03-10","source":"team"}])");
}

TEST_F(WeeklyStoreTest, ADamagedFileNeverReplacesTheGoodBackup) {
  Open().RecordSolo(event, 1, Par);
  Open().RecordSolo(event, 2, Par);
  EXPECT_EQ(files.contents.at(path + ".backup"), files.contents.at(path));

  files.contents[path] = "{broken";
  WeeklyStore store = Open();
  EXPECT_EQ(log.warnings, std::vector<std::string>{"VUSK weekly save recovery: FormatError"});
  EXPECT_EQ(store.Best(Week, 2), Par);
  store.RecordSolo(event, 3, Par);
  EXPECT_EQ(files.contents.at(path + ".backup"), files.contents.at(path));
  EXPECT_EQ(files.contents.at(path + ".corrupt"), "{broken");

  // The store still holds its results in memory, so saving puts the damaged file aside under
  // another name and writes good data to both files.
  files.contents[path] = "damaged while the game runs";
  store.RecordSolo(event, 4, Par);
  EXPECT_EQ(files.contents.at(path + ".backup"), files.contents.at(path));
  EXPECT_EQ(files.contents.at(path + ".corrupt.2"), "damaged while the game runs");
  files.contents[path] = "{broken again";
  EXPECT_EQ(Open().Completed(event), 4);
}

TEST_F(WeeklyStoreTest, AFailedSaveLeavesTheFileAsItWas) {
  Open().RecordSolo(event, 1, Par);
  const std::string before = files.contents.at(path);
  for (const FileOperation failing : {FileOperation::Write, FileOperation::Rename}) {
    WeeklyStore store = Open();
    // Operations on the backup are let through, so just the main file's write or rename fails.
    files.fails = [&](FileOperation operation, const std::string& target) {
      return operation == failing && target.find(".backup") == std::string::npos;
    };
    store.RecordSolo(event, 2, Par);
    EXPECT_EQ(files.contents.at(path), before);
    // The new result stays in memory although it was not saved.
    EXPECT_EQ(store.Completed(event), 2);
  }
  EXPECT_EQ(log.warnings, std::vector<std::string>(2, "VUSK weekly save: FileError"));
}

}  // namespace
}  // namespace Vusk::Testing
