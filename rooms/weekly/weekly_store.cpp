/*
 * Keeps weekly results and tokens in memory and writes them to a JSON file that has a backup. The
 * constructor reads the file, or else the backup, and drops entries that cannot be right. Solo and
 * team results take the same path: they are merged into the best results, then Commit awards a
 * token if the whole week is perfect and saves if anything changed. The recording methods return
 * true only when that call has added a token.
 */
#include "rooms/weekly/weekly_store.hpp"

#include "account/wire/room_snapshot.hpp"
#include "account/wire/weekly_event.hpp"
#include "base/date.hpp"
#include "base/files.hpp"
#include "base/lists.hpp"
#include "base/log.hpp"
#include "base/record.hpp"
#include "base/text.hpp"

namespace Vusk::UI {
namespace {

using namespace Networking;

bool IsValidPlace(std::string_view week, int index) {
  return WeeklyStore::IsValidWeek(week) && index >= 1 && index <= WeeklyLevels;
}

// A best result needs at least one move, while a hint count of 0 is valid. The entries go from
// memory here, and from the file with the next save.
void DropInvalidEntries(WeeklySave& save) {
  std::erase_if(save.best, [](const auto& best) { return !IsValidPlace(best.week, best.index) || best.moves <= 0; });
  std::erase_if(save.hints, [](const auto& hint) { return !IsValidPlace(hint.week, hint.index) || hint.count < 0; });
  std::erase_if(save.tokens, [](const auto& token) { return !WeeklyStore::IsValidWeek(token.week); });
}

std::optional<WeeklySave> Parse(std::string_view text) {
  return FromJson<WeeklySave>(text, OnMismatch::Fail);
}

/// The level's believable entry with the fewest moves, or null.
const RoomAlbumEntry* BestOfAlbum(const std::vector<RoomAlbumEntry>& album, int levelIndex) {
  const RoomAlbumEntry* best = nullptr;
  for (const RoomAlbumEntry& entry : album) {
    // The flag has to agree with the entry's own numbers: 7 moves at par 6 marked as perfect is
    // passed over.
    const bool believable = entry.moves > 0 && entry.par > 0 && entry.perfect == (entry.moves <= entry.par);
    if (entry.levelIndex == levelIndex && believable && (!best || entry.moves < best->moves)) {
      best = &entry;
    }
  }
  return best;
}

}  // namespace

bool PutWeeklyBest(std::vector<WeeklyBest>& entries, const WeeklyBest& result) {
  WeeklyBest* known =
      FindIf(entries, [&](const WeeklyBest& best) { return best.week == result.week && best.index == result.index; });
  if (!known) {
    entries.push_back(result);
    return true;
  }
  // Moves can only fall, while the par follows the latest result. A known 9 moves at par 8 and a
  // new 10 at par 7 become 9 at par 7, which counts as a change; the same result again does not.
  const bool changed = result.moves < known->moves || result.par != known->par;
  known->moves = std::min(known->moves, result.moves);
  known->par = result.par;
  return changed;
}

WeeklyStore::WeeklyStore(Files& fileSystem, const Log& warnings, std::string filePath)
    : files(fileSystem), log(warnings), path(std::move(filePath)) {
  std::optional<WeeklySave> stored = Load(path);
  if (!stored) {
    // A main file that exists but gave no data is remembered even when the backup fills in for it.
    // The next save must then move it aside, or it would be copied over the good backup.
    mainUnread = files.Exists(path);
    stored = Load(path + BackupSuffix);
  }
  data = std::move(stored).value_or(WeeklySave{});
  DropInvalidEntries(data);
}

// A week is named by its Monday, so any other day is refused, as is a text that is not a date.
bool WeeklyStore::IsValidWeek(std::string_view week) {
  const auto date = Date::Parse(week);
  return date && date->Monday() == *date;
}

std::optional<int> WeeklyStore::Best(std::string_view week, int index) const {
  const WeeklyBest* best = BestEntry(week, index);
  return best ? std::optional(best->moves) : std::nullopt;
}

int WeeklyStore::Completed(const WeeklyEvent& event) const {
  return static_cast<int>(std::ranges::count_if(
      event.levels, [&](const Core::Level& level) { return BestEntry(event.id, level.localIndex) != nullptr; }));
}

// Uses the event's pars and not the stored ones, as the stamps on the sheet do.
int WeeklyStore::Perfect(const WeeklyEvent& event) const {
  return static_cast<int>(std::ranges::count_if(event.levels, [&](const Core::Level& level) {
    const WeeklyBest* best = BestEntry(event.id, level.localIndex);
    return best && best->moves <= level.par;
  }));
}

bool WeeklyStore::HasToken(std::string_view week) const {
  return FindBy(data.tokens, &WeekToken::week, week) != nullptr;
}

bool WeeklyStore::RecordSolo(const WeeklyEvent& event, int index, int moves) {
  const Core::Level* level = FindBy(event.levels, &Core::Level::localIndex, index);
  if (!level || moves < 1 || !IsValidWeek(event.id)) {
    return false;
  }
  bool changed = PutWeeklyBest(data.best, {event.id, index, moves, level->par});
  // Runs even if this level's best is unchanged, since the pars of the week's other levels may
  // differ from the stored ones. It must come before Commit, which judges the token by the stored
  // pars.
  changed |= AdoptPars(event);
  return Commit(event.id, TokenSource::Solo, changed);
}

bool WeeklyStore::RecordTeamWeek(const std::string& week, const std::vector<RoomAlbumEntry>& album) {
  if (!IsValidWeek(week)) {
    return false;
  }
  bool any = false;
  bool changed = false;
  for (int levelIndex = 0; levelIndex < WeeklyLevels; ++levelIndex) {
    if (const RoomAlbumEntry* entry = BestOfAlbum(album, levelIndex)) {
      any = true;
      // The album counts levels from 0 and the store from 1. Team results join the same list as
      // solo ones, so both together can make a week perfect.
      changed |= PutWeeklyBest(data.best, {week, levelIndex + 1, entry->moves, entry->par});
    }
  }
  // An album without one believable entry does not reach Commit, so it cannot earn a token from
  // results stored earlier.
  return any && Commit(week, TokenSource::Team, changed);
}

// A file error is logged and goes no further. The data stays in memory, and the next save writes
// all of it again.
void WeeklyStore::Save() {
  try {
    SetAsideIfDamaged();
    WriteDurably(files, path, ToJson(data, JsonStyle::Indented), Backup::KeepCopy);
  } catch (const FileError&) {
    log.Warning("VUSK weekly save: FileError");
  }
}

std::optional<WeeklySave> WeeklyStore::Load(const std::string& candidate) const {
  if (!files.Exists(candidate)) {
    return std::nullopt;
  }
  const auto warn = [this](const char* reason) { log.Warning(std::string("VUSK weekly save recovery: ") + reason); };
  try {
    const std::string text = files.Read(candidate);
    std::optional<WeeklySave> stored = Parse(text);
    // A blank file gives no warning but still counts as not loaded, so the constructor goes on to
    // the backup.
    if (!stored && !IsBlank(text)) {
      warn("FormatError");
    }
    return stored;
  } catch (const FileError&) {
    warn("FileError");
    return std::nullopt;
  }
}

/// Whatever is left at the path afterwards is fit to become the backup.
void WeeklyStore::SetAsideIfDamaged() {
  // The file is parsed again before each save, as it may have changed since it was loaded. The
  // flag is tested first, so a file that could not be read then is not read here, where an error
  // would end the save.
  const bool damaged = files.Exists(path) && (mainUnread || !Parse(files.Read(path)));
  if (damaged && !MoveAside(files, path)) {
    // Leaves Save before it writes, so the damaged file does not take the place of the backup.
    throw FileError("the unreadable weekly file could not be moved aside");
  }
  mainUnread = false;
}

// A loaded file may hold several entries for one level, so all are searched and the fewest moves
// win.
const WeeklyBest* WeeklyStore::BestEntry(std::string_view week, int index) const {
  const WeeklyBest* best = nullptr;
  for (const WeeklyBest& entry : data.best) {
    if (entry.week == week && entry.index == index && (!best || entry.moves < best->moves)) {
      best = &entry;
    }
  }
  return best;
}

/// The token is judged by the stored pars and the screens by the event's, so the two must not drift apart.
bool WeeklyStore::AdoptPars(const WeeklyEvent& event) {
  bool changed = false;
  for (WeeklyBest& best : data.best) {
    const Core::Level* level = FindBy(event.levels, &Core::Level::localIndex, best.index);
    // The week is compared as well, because the same level numbers come back every week.
    if (best.week == event.id && level && level->par != best.par) {
      best.par = level->par;
      changed = true;
    }
  }
  return changed;
}

bool WeeklyStore::AwardPerfectWeek(const std::string& week, const char* source) {
  // One token for each week, whichever source earns it first.
  if (HasToken(week)) {
    return false;
  }
  for (int index = 1; index <= WeeklyLevels; ++index) {
    const WeeklyBest* best = BestEntry(week, index);
    if (!best || best->moves > best->par) {
      return false;
    }
  }
  data.tokens.push_back({week, source});
  return true;
}

bool WeeklyStore::Commit(const std::string& week, const char* source, bool changed) {
  // Awarded before the save, so that the token and the result that earned it reach the file
  // together. The answer speaks of the token alone, not of whether the file was written.
  const bool awarded = AwardPerfectWeek(week, source);
  if (changed || awarded) {
    Save();
  }
  return awarded;
}

}  // namespace Vusk::UI
