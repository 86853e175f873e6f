// The weekly expedition's results of one save, and the file that keeps them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/wire/weekly_progress.hpp"
#include "base/fields.hpp"

namespace Vusk {
class Files;
class Log;
}  // namespace Vusk

namespace Vusk::Networking {
struct RoomAlbumEntry;
struct WeeklyEvent;
}  // namespace Vusk::Networking

namespace Vusk::UI {

/// Carried through every load and save; nothing in the game reads or adds to it.
struct WeeklyHint {
  std::string week;
  int index = 0;
  int count = 0;
  VUSK_FIELDS(week, index, count)
};

struct WeeklySave {
  int version = 1;
  std::vector<Networking::WeeklyBest> best;
  std::vector<WeeklyHint> hints;
  std::vector<Networking::WeekToken> tokens;
  VUSK_FIELDS(version, best, hints, tokens)
};

/// Appends the result, or lowers the entry that is already there and gives it the result's par. True on a change.
bool PutWeeklyBest(std::vector<Networking::WeeklyBest>& entries, const Networking::WeeklyBest& result);

/// A level is addressed by its week and its place in it, 1 to 10.
class WeeklyStore {
 public:
  /// Reads the file, or its backup. Never throws.
  WeeklyStore(Files& fileSystem, const Log& warnings, std::string filePath);

  /// Whether the text is the date of a Monday, "yyyy-MM-dd".
  [[nodiscard]] static bool IsValidWeek(std::string_view week);

  [[nodiscard]] WeeklySave& Data() { return data; }
  /// The fewest moves in which the level has been solved.
  [[nodiscard]] std::optional<int> Best(std::string_view week, int index) const;
  [[nodiscard]] int Completed(const Networking::WeeklyEvent& event) const;
  /// By the event's pars.
  [[nodiscard]] int Perfect(const Networking::WeeklyEvent& event) const;
  [[nodiscard]] bool HasToken(std::string_view week) const;

  // Both save what they change, and are true only when this very call earned the week's token.
  bool RecordSolo(const Networking::WeeklyEvent& event, int index, int moves);
  bool RecordTeamWeek(const std::string& week, const std::vector<Networking::RoomAlbumEntry>& album);

  /// Never throws: a failure is logged.
  void Save();

 private:
  [[nodiscard]] std::optional<WeeklySave> Load(const std::string& candidate) const;
  void SetAsideIfDamaged();

  [[nodiscard]] const Networking::WeeklyBest* BestEntry(std::string_view week, int index) const;
  bool AdoptPars(const Networking::WeeklyEvent& event);
  bool AwardPerfectWeek(const std::string& week, const char* source);
  bool Commit(const std::string& week, const char* source, bool changed);

  Files& files;
  const Log& log;
  std::string path;
  WeeklySave data;
  /// The main file was there and could not be read, so `data` may lack what it holds.
  bool mainUnread = false;
};

}  // namespace Vusk::UI
