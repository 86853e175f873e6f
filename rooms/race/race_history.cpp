/*
 * Keeps canonical board keys in a JSON file beside the save. The constructor loads and filters
 * them; each later call to Remember appends a race's boards, trims the list and writes all of it
 * again. A file that cannot be read or parsed is set aside, and the history then starts empty.
 */
#include "rooms/race/race_history.hpp"

#include <set>

#include <fmt/format.h>

#include "base/files.hpp"
#include "base/log.hpp"
#include "base/record.hpp"
#include "base/text.hpp"
#include "core/puzzle/puzzle_engine.hpp"

namespace Vusk::UI {
namespace {

// A hundred races of twelve boards.
constexpr std::ptrdiff_t MaxKeys = 1200;
// In UTF-16 units; it is applied only to keys read from the file.
constexpr std::size_t MaxKeyLength = 1000;

struct PracticeRaceHistory {
  std::vector<std::string> keys;
  VUSK_FIELDS(keys)
};

// Relies on the oldest keys being first: of 1212 keys, the first 12 go.
void KeepNewest(std::vector<std::string>& keys) {
  if (std::ssize(keys) > MaxKeys) {
    keys.erase(keys.begin(), keys.end() - MaxKeys);
  }
}

}  // namespace

RaceHistory::RaceHistory(Files& fileSystem, const Log& warnings, const std::string& savePath)
    : files(fileSystem), log(warnings), path(savePath + ".race-history.json") {
  try {
    ReadPracticeRaceHistory();
  } catch (const FileError&) {
    SetAside("FileError");
  }
}

void RaceHistory::Remember(const std::vector<Core::Level>& fields) {
  for (const Core::Level& field : fields) {
    keys.push_back(Core::PuzzleEngine::Canonical(field));
  }
  KeepNewest(keys);
  WritePracticeRaceHistory();
}

void RaceHistory::ReadPracticeRaceHistory() {
  if (!files.Exists(path)) {
    return;
  }
  auto stored = FromJson<PracticeRaceHistory>(files.Read(path));
  if (!stored) {
    SetAside("FormatError");
    return;
  }
  // Trimming comes before the filter, so empty, overlong or repeated entries among the newest 1200
  // use up places and fewer keys may remain.
  KeepNewest(stored->keys);
  // The views point into stored->keys, which stays unchanged during the loop. Views into the
  // growing member could dangle when it reallocates.
  std::set<std::string_view> seen;
  for (const std::string& key : stored->keys) {
    if (!key.empty() && Utf16Length(key) <= MaxKeyLength && seen.insert(key).second) {
      keys.push_back(key);
    }
  }
}

// After a failed write the keys stay in memory, and the next Remember tries the whole list again.
void RaceHistory::WritePracticeRaceHistory() const {
  try {
    WriteDurably(files, path, ToJson(PracticeRaceHistory{keys}));
  } catch (const FileError&) {
    log.Warning("VUSK race history save: FileError");
  }
}

void RaceHistory::SetAside(const char* reason) const {
  log.Warning(fmt::format("VUSK race history: {}", reason));
  MoveAside(files, path);
}

}  // namespace Vusk::UI
