/*
 * Tests the durable file write, the mapped file and the settings store built on the file layer.
 * Real folders are used where permissions and mapping matter, and files in memory where failures
 * have to be injected at a chosen step. The common rule is that a failure may lose the newest
 * change on disk but never leaves a half-written or overwritten file behind.
 */
#include "base/files.hpp"

#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "base/settings.hpp"
#include "tests/support/memory_files.hpp"
#include "tests/support/recorded_log.hpp"
#include "tests/support/temporary_folder.hpp"

namespace Vusk::Testing {
namespace {

TEST(WriteDurably, CreatesAPrivateFileAndACopyOfIt) {
  const TemporaryFolder folder;
  DiskFiles files;
  const std::string path = folder.File("a/b/save.json");
  // The folders a and b do not exist yet, so the write has to create them.
  WriteDurably(files, path, "old", Backup::KeepCopy);
  WriteDurably(files, path, "new", Backup::KeepCopy);

  // Lists by prefix, so a leftover working file whose name starts with "save" would show up too.
  EXPECT_EQ(files.List(FolderOf(path), "save"), (std::vector{path, path + ".backup"}));
  EXPECT_EQ(files.Read(path), "new");
  // The backup is a copy of the current content, not of the one before it.
  EXPECT_EQ(files.Read(path + ".backup"), "new");
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);
  EXPECT_EQ(std::filesystem::status(path + ".backup").permissions(), perms::owner_read | perms::owner_write);
  EXPECT_THROW(WriteDurably(files, path + "/inside-a-file", "x"), FileError);
}

TEST(WriteDurably, LeavesBothFilesWholeWhicheverStepFailsAndTheCopyNeverAhead) {
  using Contents = std::map<std::string, std::string>;
  const Contents before = {{"/save", "old"}, {"/save.backup", "old"}};
  // Has no upper bound: each round fails one later step, and the loop ends at the first round in
  // which no step was left to fail.
  for (int failingStep = 0;; ++failingStep) {
    MemoryFiles files;
    files.contents = before;
    // The captured counter numbers the file operations from 0, and just the one equal to
    // failingStep fails. With failingStep 2 the first two pass, the third fails and later ones
    // pass again.
    files.fails = [failingStep, step = 0](auto, const auto&) mutable { return step++ == failingStep; };
    try {
      WriteDurably(files, "/save", "new", Backup::KeepCopy);
    } catch (const FileError&) {
      EXPECT_EQ(files.contents, before) << failingStep;  // A reported failure has changed nothing.
      continue;
    }
    // Once the file holds the new bytes the write counts as done, even when its copy could not follow.
    if (files.contents["/save.backup"] == "old") {
      EXPECT_EQ(files.contents, (Contents{{"/save", "new"}, {"/save.backup", "old"}})) << failingStep;
      continue;
    }
    EXPECT_EQ(files.contents, (Contents{{"/save", "new"}, {"/save.backup", "new"}}));
    // Reaching 4 means that steps 0 to 3 were each made to fail. If the hook were never asked, the
    // loop would end at 0 and prove nothing.
    EXPECT_GE(failingStep, 4);
    break;
  }
}

TEST(MappedFile, GivesTheBytesOfAFileEvenAnEmptyOneAndFailsForAMissingOne) {
  const TemporaryFolder folder;
  DiskFiles files;
  // The explicit length of 10 keeps the zero byte and what follows; without it the string would
  // end after "font".
  const std::string bytes("font\0bytes", 10);
  files.Write(folder.File("face.ttf"), bytes);
  // POSIX mmap refuses a length of zero, so an empty file is a case of its own.
  files.Write(folder.File("empty.ttf"), "");
  EXPECT_EQ(MappedFile(folder.File("face.ttf")).Bytes(), bytes);
  EXPECT_TRUE(MappedFile(folder.File("empty.ttf")).Bytes().empty());
  EXPECT_THROW(MappedFile(folder.File("missing.ttf")), FileError);
}

TEST(Settings, SurviveARestartAndRetryAFailedSave) {
  MemoryFiles files;
  RecordedLog log;
  Settings settings(files, log, "/settings.json");
  settings.Set("room", "ABC123");
  files.FailWrites();
  EXPECT_FALSE(settings.Save());
  files.StopFailing();
  // The failed save kept the value in memory, so a plain second call writes it without another
  // Set.
  EXPECT_TRUE(settings.Save());
  EXPECT_EQ(Settings(files, log, "/settings.json").Get("room"), "ABC123");
}

TEST(Settings, MoveEveryUnreadableFileAside) {
  MemoryFiles files;
  RecordedLog log;
  for (const char* damage : {"{first", "{second"}) {
    // The first damaged file has been moved away by now, so a new one can take its place. Its copy
    // gets the suffix ".2" instead of overwriting the first.
    files.contents["/settings.json"] = damage;
    EXPECT_FALSE(Settings(files, log, "/settings.json").Has("room"));
  }
  EXPECT_EQ(files.contents["/settings.json.corrupt"], "{first");
  EXPECT_EQ(files.contents["/settings.json.corrupt.2"], "{second");
  EXPECT_EQ(log.warnings.size(), 2u);
}

}  // namespace
}  // namespace Vusk::Testing
