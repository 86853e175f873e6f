// One player's save, with every rule that reads or changes it.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/content/content_catalog.hpp"
#include "core/progress/medals.hpp"
#include "core/progress/save_data.hpp"
#include "core/progress/save_file.hpp"

namespace Vusk::Core {

namespace RoomMode {
inline constexpr const char* Duel = "duel";
inline constexpr const char* Coop = "coop";
}  // namespace RoomMode

struct SoloRecordResult {
  bool firstClear = false;
  bool perfect = false;
  /// False when the level is not open to the player.
  bool recorded = false;
  int stars = 0;
  int milestoneHints = 0;
  /// Paid for a first campaign clear.
  int milestoneCoins = 0;
};

struct AlbumProgress {
  int completed = 0;
  int perfect = 0;
  int total = 0;
  bool earned = false;
};

/// The catalogue must outlive the store. A daily date is "yyyy-MM-dd": an empty one means that the task is not a daily
/// challenge, and an invalid one throws std::invalid_argument.
class ProgressStore {
 public:
  /// Only templates whose id begins with this take part in the daily pick.
  static constexpr const char* DailyTemplatePrefix = "daily-v2-";

  /// The store over whatever the file holds.
  [[nodiscard]] static ProgressStore Load(const ContentCatalog& catalog, MedalPolicy policy, SaveFile file);
  /// Repairs the record. Without a file the store lives in memory only.
  ProgressStore(const ContentCatalog& content, MedalPolicy policy, SaveData saved = {}, SaveFile saveFile = {});

  [[nodiscard]] SaveData& Data() { return data; }
  [[nodiscard]] const SaveData& Data() const { return data; }
  [[nodiscard]] const std::string& SavePath() const { return file.Path(); }
  /// Never throws: a failure is logged, leaves the previous file whole and gives false.
  bool Save() { return file.Write(data); }
  /// The file behind the store, and how its reading and writing went.
  [[nodiscard]] SaveFile& File() { return file; }
  [[nodiscard]] const SaveFile& File() const { return file; }

  /// The game's day (UTC+3) at an instant in Unix milliseconds.
  [[nodiscard]] static std::string MoscowDate(std::int64_t utcMillis);
  [[nodiscard]] static bool IsISODate(std::string_view text);
  [[nodiscard]] static int Stars(int moves, int par);
  /// "daily:" + date, "campaign:" + id or "expedition:" + id.
  [[nodiscard]] static std::string TaskKey(const Level& level, std::string_view dailyDate = {});

  /// How many campaign levels are cleared in an unbroken run from the first.
  [[nodiscard]] int ConsecutiveCampaign() const;
  /// The id of the level after that run; of the last level once all are cleared.
  [[nodiscard]] int CampaignFrontier() const;
  /// How many campaign levels are cleared, in any order.
  [[nodiscard]] int CampaignCompleted() const;
  [[nodiscard]] bool CanOpen(const Level& level) const;
  [[nodiscard]] bool CanOpen(const Level* level) const { return level != nullptr && CanOpen(*level); }

  [[nodiscard]] std::optional<int> Best(int levelId) const;
  [[nodiscard]] std::optional<int> DailyBest(std::string_view date) const;
  [[nodiscard]] bool Cleared(int levelId) const { return Best(levelId).has_value(); }
  [[nodiscard]] bool IsPerfect(const Level& level) const;

  /// Records a solved task and saves. Throws std::invalid_argument for an impossible number of moves.
  SoloRecordResult RecordSolo(const Level& level, int moves, bool noHint, std::string_view dailyDate = {});
  /// Counts a finished room once and saves; true when it was a win.
  bool RecordRoom(std::string_view code, std::string_view mode, bool finished, int you, int winner, int completed,
                  int totalLevels);

  /// The date's challenge, picked by the rules that the player has mastered and then kept for that date. Throws
  /// std::runtime_error when no template suits the player.
  Level BeginDaily(std::string_view date);
  [[nodiscard]] std::set<std::string> MasteredRules() const;

  [[nodiscard]] AlbumProgress GetAlbum(const ExpeditionGroup& group) const;
  [[nodiscard]] std::set<std::string> UnlockedSkins() const;
  [[nodiscard]] ProgressStats GetStats() const;
  [[nodiscard]] std::vector<MedalProgress> GetMedals() const;

 private:
  static void RequireDailyDate(std::string_view date);

  void RecordDaily(const std::string& date, int moves, SoloRecordResult& result);
  void RecordLevel(const Level& level, int moves, bool noHint, SoloRecordResult& result);
  [[nodiscard]] const Level* PinnedDaily(std::string_view date) const;
  [[nodiscard]] const Level& PickDaily(std::string_view date) const;

  const ContentCatalog* catalog;
  MedalPolicy medalPolicy;
  SaveData data;
  SaveFile file;
};

}  // namespace Vusk::Core
