/*
 * Checks that player progress survives the trip to disk and back, and that bad data costs as
 * little of it as possible. A `ProgressStore` is either loaded through a `SaveFile` over in-memory
 * files or built straight from a `SaveData`, and in both cases the data is repaired on the way in.
 * Unreadable or partly wrong text ends up under a second name beside the save, with one warning in
 * the log. Tests therefore look at three things together: the store's data, the file contents and
 * the recorded warnings.
 */
#include <gtest/gtest.h>

#include "base/date.hpp"
#include "base/record.hpp"
#include "core/economy/local_daily_quests.hpp"
#include "core/economy/local_economy.hpp"
#include "core/progress/progress_store.hpp"
#include "tests/core/fixtures.hpp"
#include "tests/support/memory_files.hpp"
#include "tests/support/recorded_log.hpp"

namespace Vusk::Core {
namespace {

using namespace Testing;

class Save : public testing::Test {
 protected:
  // Each call builds a fresh store over the same `files`, so calling it twice stands for closing
  // the game and starting it again.
  ProgressStore Load() { return ProgressStore::Load(catalog, {}, SaveFile(files, log, path)); }
  // Runs only the repair done by the constructor, with no file involved, and returns a copy
  // because the store is a temporary.
  SaveData Repaired(SaveData data) const { return ProgressStore(catalog, {}, std::move(data)).Data(); }

  const ContentCatalog catalog{SmallContent()};
  const std::string path = "data/save.json";
  // Initialised from `path`, so it has to stay declared after it.
  const std::string aside = path + CorruptSuffix;
  MemoryFiles files;
  RecordedLog log;
};

TEST_F(Save, LoadingAndSavingChangesNoByte) {
  ProgressStore store = Load();
  store.Data().name = "Ёж \"7\"";
  store.Data().guestReplays = {{TaskKind::Campaign, 1, {{ActionType::Move, 0}, {ActionType::Undo}}}};
  // This is 2^53 + 1, which a double cannot hold. A number passed through a double on its way to
  // or from JSON would come back as 9007199254740992 and change the file.
  store.Data().economy.daily.serverNow = 9007199254740993;
  store.Data().dailyChallenge = {"2026-03-11", "daily-v2-1"};
  store.RecordSolo(*catalog.Get(1), 6, true);
  store.RecordSolo(PlainLevel(900), 4, true, "2026-03-11");
  store.RecordRoom("ABC123", RoomMode::Duel, true, 0, 0, 0, 0);
  // In milliseconds, and on the same UTC day as the daily date used above.
  constexpr std::int64_t Now = 1773248400000;
  EXPECT_TRUE(LocalEconomy::Claim(store.Data().economy, Now));
  LocalDailyQuestProgress& quests = store.Data().dailyQuests;
  quests = LocalDailyQuests::Normalize(quests, Now);
  LocalDailyQuests::Campaign(quests, 1, 3, 0, true);
  ASSERT_TRUE(store.Save());

  const auto written = files.contents;
  ProgressStore reloaded = Load();
  // With the file gone, `Save` has to write the reloaded data out in full. Left in place, an equal
  // file would be skipped and the comparison below would prove nothing.
  files.contents.clear();
  EXPECT_TRUE(reloaded.Save());
  EXPECT_EQ(files.contents, written);
  EXPECT_EQ(reloaded.Best(1), 6);
  EXPECT_TRUE(log.warnings.empty());
}

TEST_F(Save, AnEmptyFileIsANewGame) {
  // Blank text and a JSON `null` hold nothing worth keeping, so unlike damaged text they raise no
  // warning.
  for (const char* text : {"", " \n", "null"}) {
    files.contents = {{path, text}};
    EXPECT_EQ(ToJson(Load().Data()), ToJson(Repaired({})));
  }
  EXPECT_TRUE(log.warnings.empty());
}

TEST_F(Save, ADamagedFileIsKeptAside) {
  for (const char* text : {"{", R"({"best":[{"id":1,"mo)", "[1]", "\xff\xfe"}) {
    files.contents = {{path, text}};
    // The log is shared by all passes, so it is emptied to let the count below speak for one text.
    log.warnings.clear();
    ProgressStore store = Load();
    EXPECT_EQ(ToJson(store.Data()), ToJson(Repaired({})));
    EXPECT_TRUE(store.Save());
    // The copy must match byte for byte, including the last text, which is not valid UTF-8 and
    // could not pass through a JSON writer unchanged.
    EXPECT_EQ(files.contents[aside], text);
    ASSERT_EQ(log.warnings.size(), 1U);
    EXPECT_TRUE(log.warnings[0].starts_with("Не удалось прочитать сохранение ВУСК: "));
  }
}

TEST_F(Save, AFieldOfTheWrongTypeCostsOnlyThatField) {
  const std::string text = R"({"sound":"no","best":[{"id":1,"moves":5}]})";
  files.contents[path] = text;
  EXPECT_EQ(Load().Best(1), 5);
  EXPECT_EQ(Load().Best(1), 5) << "also when the game ended without saving";
  // There is one warning for the two loads above: the second one finds nothing left to complain
  // about, although nobody called `Save`.
  EXPECT_EQ(files.contents[aside], text);
  EXPECT_EQ(log.warnings.size(), 1U);
}

TEST_F(Save, AnEntryWithADamagedNumberIsDroppedNotReadAsAPerfectSolve) {
  // Each bad number fails differently: text, out of range, a fraction, a boolean. A fallback of 0
  // would beat any real move count, so the whole entry has to go. Only level 4, with a proper 6,
  // survives.
  const std::string text =
      R"({"best":[{"id":1,"moves":"9"},{"id":2,"moves":1e30},{"id":3,"moves":4.5},{"id":4,"moves":6}],)"
      R"("cleanBest":[{"id":1,"moves":true}],"dailyBest":[{"date":"2026-03-02","moves":"3"}],)"
      R"("hintsUsed":[{"key":"campaign:4","count":"2"}],)"
      R"("guestReplays":[{"kind":"campaign","levelId":1,"actions":[{"type":"move","chipId":"0"}]}]})";
  files.contents[path] = text;
  const ProgressStore store = Load();
  for (const int id : {1, 2, 3}) {
    EXPECT_FALSE(store.Cleared(id)) << id;
  }
  EXPECT_EQ(store.Best(4), 6);
  EXPECT_TRUE(store.Data().cleanBest.empty());
  EXPECT_TRUE(store.Data().dailyBest.empty());
  // Dates of daily results are added to `dailyDates` during repair, so a dropped result must not
  // leave its date behind.
  EXPECT_TRUE(store.Data().dailyDates.empty());
  EXPECT_TRUE(store.Data().hintsUsed.empty());
  EXPECT_TRUE(store.Data().guestReplays.empty()) << "a journal missing one of its moves would not replay";
  EXPECT_EQ(files.contents[aside], text);
  EXPECT_EQ(log.warnings.size(), 1U);
}

TEST_F(Save, AWronglyTypedSaveNeverStopsTheGame) {
  // A hundred nested arrays are well-formed JSON, so this tests depth rather than syntax.
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  for (const std::string& text : std::initializer_list<std::string>{
           R"({"best": 5})",
           R"({"best": [7, "x", {"id": "1", "moves": 5}, {"id": 1, "moves": 1e30}]})",
           R"({"lastSolo": 4294967297, "coopWins": -1e300, "level": 2.5})",
           R"({"economy": [], "dailyQuests": "today", "dailyChallenge": 3})",
           R"({"economy": {"wallet": {"coins": 99999999999, "hints": true}, "daily": {"nextClaimAt": "soon"}}})",
           R"({"guestReplays": [{"levelId": 1, "actions": {"type": "move"}}, {"levelId": 1, "actions": [3]}]})",
           R"({"name": {"first": "Ёж"}, "dailyDates": "2026-01-01", "roomAwards": [1, null]})",
           R"("a save")",
           deep,
       }) {
    files.contents = {{path, text}};
    log.warnings.clear();
    ProgressStore store = Load();
    EXPECT_EQ(log.warnings.size(), 1U) << text;
    EXPECT_EQ(files.contents[aside], text);
    EXPECT_TRUE(store.RecordSolo(*catalog.Get(1), 4, true).recorded) << text;
    // Read without calling `Save` first: `RecordSolo` has already written the file by itself.
    const std::string saved = files.contents[path];
    ProgressStore reloaded = Load();
    EXPECT_EQ(ToJson(reloaded.Data()), ToJson(store.Data())) << text;
    EXPECT_TRUE(reloaded.Save());
    EXPECT_EQ(files.contents[path], saved) << "the repaired save is itself a valid one";
  }
}

TEST_F(Save, AFileThatCanBeNeitherReadNorMovedIsNeverOverwritten) {
  files.contents[path] = "precious";
  // Reading fails everywhere, and anything aimed at the second name fails too, so the store can
  // neither learn what the file holds nor move it out of the way. Refusing to save is then the
  // only way to keep the contents.
  files.fails = [&](FileOperation operation, const std::string& target) {
    return operation == FileOperation::Read || target == aside;
  };
  ProgressStore store = Load();
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(files.contents[path], "precious");

  files.StopFailing();
  // The same store recovers: it still knows the old file has to be set aside, and does that before
  // writing its own data.
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(files.contents[aside], "precious");
}

TEST_F(Save, AFailedWriteKeepsTheOldFileAndTheGameGoing) {
  // A save writes first and renames afterwards. Failing each step in turn shows that the real file
  // is replaced only when both succeed.
  for (const FileOperation failing : {FileOperation::Write, FileOperation::Rename}) {
    // The second pass needs a working save to start from, so the failure set by the first is
    // lifted.
    files.StopFailing();
    ProgressStore store = Load();
    ASSERT_TRUE(store.Save());
    const std::string before = files.contents[path];
    files.fails = [&](FileOperation operation, const std::string&) { return operation == failing; };
    // The result counts in memory even though the write behind it fails.
    EXPECT_TRUE(store.RecordSolo(*catalog.Get(1), 5, true).recorded);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(files.contents[path], before);
  }
  // Two passes with two failed attempts each, one inside `RecordSolo` and one from `Save`.
  EXPECT_EQ(log.warnings.size(), 4U);
}

TEST_F(Save, SavingWhatTheFileAlreadyHoldsWritesNothing) {
  ProgressStore store = Load();
  ASSERT_TRUE(store.Save());
  int writes = 0;
  // The failure hook serves as a counter here: it sees each operation and returns false, so
  // nothing fails.
  files.fails = [&](FileOperation operation, const std::string&) {
    writes += operation == FileOperation::Write ? 1 : 0;
    return false;
  };
  EXPECT_TRUE(store.Save());
  EXPECT_TRUE(Load().Save());
  EXPECT_EQ(writes, 0);

  // A change is written, and so is the same save over a file that holds something else, such as another copy's.
  EXPECT_TRUE(store.RecordSolo(*catalog.Get(1), 5, true).recorded);
  EXPECT_TRUE(store.Save());
  // `RecordSolo` did this write, and the `Save` after it found the file up to date.
  EXPECT_EQ(writes, 1);
  const std::string saved = files.contents[path];
  files.contents[path] = "{}";
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(writes, 2);
  EXPECT_EQ(files.contents[path], saved);
}

TEST_F(Save, DropsInvalidEntriesAndMergesRepeatedOnes) {
  const SaveData data = Repaired({
      .version = 1,
      .theme = "",
      .skin = "glacier",
      .name = "",
      .best = {{1, 12}, {0, 3}, {101, 4}, {1, 9}, {2, 10001}, {3, -1}},
      .dailyBest = {{"2026-03-02", 7}, {"2026-13-01", 1}, {"2026-03-02", 6}},
      .hintsUsed = {{"campaign:12", 1},
                    {"campaign:0", 1},
                    {"daily:yesterday", 1},
                    {"weekly:1", 1},
                    {"campaign:12", 3},
                    {"expedition:4", -1},
                    {"expedition:9999999999", 1},
                    {"daily:2026-03-01", 0}},
      .dailyDates = {"2026-03-01", "soon", "2026-03-01"},
      .dailyDate = "never",
      .dailyChallenge = DailyChallenge{"", "daily-v2-1"},
      .coopWins = -1,
      .guestReplays = {{"", 999}, {"", 1, std::vector<GuestAction>(301)}, {"", 2, std::vector<GuestAction>(300)}},
  });
  EXPECT_EQ(std::tie(data.version, data.theme, data.skin, data.name), std::tuple(3, "paper", "coral", "Игрок"));
  // The two entries for level 1 merge into the lower count, 9. Level 0, 10001 moves and -1 moves
  // are out of range and dropped.
  EXPECT_EQ(data.best, (std::vector<BestEntry>{{1, 9}, {101, 4}}));
  // Level 1 is listed as having had its coins while the wallet stays at 0, so an old result pays
  // nothing out during repair.
  EXPECT_EQ(data.economy.campaignCoinLevels, std::vector{1});
  EXPECT_EQ(data.economy.wallet.coins, 0);
  EXPECT_EQ(data.dailyBest, (std::vector<DailyBestEntry>{{"2026-03-02", 6}}));
  // Repeated keys keep the highest count, 3 over 1. A count of 0 is valid, a negative one is not,
  // and 9999999999 is too large for a 32-bit level number.
  EXPECT_EQ(data.hintsUsed, (std::vector<HintEntry>{{"campaign:12", 3}, {"daily:2026-03-01", 0}}));
  // The second date comes from `dailyBest`; the repeated one is folded and "soon" is dropped.
  EXPECT_EQ(data.dailyDates, (std::vector<std::string>{"2026-03-01", "2026-03-02"}));
  EXPECT_EQ(data.dailyDate, "2026-03-02");
  EXPECT_FALSE(data.dailyChallenge);
  EXPECT_EQ(data.coopWins, 0);
  // The limit is 300 actions inclusive: 301 drops the replay, and so does the unknown level 999.
  ASSERT_EQ(data.guestReplays.size(), 1U);
  EXPECT_EQ(data.guestReplays[0].levelId, 2);
}

TEST_F(Save, KeepsTheLatestOfLongLists) {
  SaveData data;
  for (int index = 0; index < 400; ++index) {
    data.dailyDates.push_back(Date{2026, 1, 1}.AddDays(-index).Iso());
    data.roomAwards.push_back("duel:" + std::to_string(index % 250));
  }
  data = Repaired(data);
  ASSERT_EQ(data.dailyDates.size(), 366U);
  // Dates were added newest first and come back oldest first. Going back 365 days from the first
  // of January 2026 gives this one, the last of the 366 kept.
  EXPECT_EQ(data.dailyDates.front(), "2025-01-01");
  ASSERT_EQ(data.roomAwards.size(), 200U);
  // Indexes 250 to 399 repeat awards 0 to 149. A repeat keeps its first place, so the order stays
  // 0 to 249 and the last 200 begin at 50. Keeping the later place would put 200 in front.
  EXPECT_EQ(data.roomAwards.front(), "duel:50");
  EXPECT_EQ(data.roomAwards.back(), "duel:249");
}

TEST_F(Save, ResumesOnALevelThatIsOpen) {
  // With only level 1 solved, level 2 is the furthest open one, so 3 and the unknown 999 fall back
  // to 2. Level 101 is open without that, and zero and negative values pass through unchanged.
  for (const auto& [stored, resumed] : {std::pair{1, 1}, {3, 2}, {101, 101}, {999, 2}, {0, 0}, {-4, -4}}) {
    const SaveData data = Repaired({.lastSolo = stored, .level = 4, .best = {{1, 5}}});
    EXPECT_EQ(data.lastSolo, resumed) << stored;
    EXPECT_EQ(data.level, 2);
  }
}

TEST(SavePath, FollowsTheLastArgument) {
  EXPECT_EQ(SaveFile::DefaultPath("/data", {"--other"}), "/data/vusk-save-v3.json");
  // The later argument wins, and its path is normalised: `/x/../b.json` becomes `/b.json`.
  EXPECT_EQ(SaveFile::DefaultPath("/data", {"--vusk-save=/a.json", "--vusk-save=/x/../b.json"}), "/b.json");
  EXPECT_TRUE(SaveFile::DefaultPath("/data", {"--vusk-save=b.json"}).starts_with('/'));
}

}  // namespace
}  // namespace Vusk::Core
