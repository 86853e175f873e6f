// The weekly expedition's results of one save, and the file that keeps them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "account/wire/weekly_progress.hpp"
#include "base/fields.hpp"

namespace Vusk {
class Files;
class Log;
}  // namespace Vusk

namespace Vusk::UI {

struct WeeklySave {
  int version = 1;
  std::vector<Networking::WeeklyBest> best;
  std::vector<Networking::WeekToken> tokens;
  VUSK_FIELDS(version, best, tokens)
};

class WeeklyStore {
 public:
  /// Reads the file, or its backup. Never throws.
  WeeklyStore(Files& fileSystem, const Log& warnings, std::string filePath);

  /// Whether the text is the date of a Monday, "yyyy-MM-dd".
  [[nodiscard]] static bool IsValidWeek(std::string_view week);

  [[nodiscard]] WeeklySave& Data() { return data; }
  /// Never throws: a failure is logged.
  void Save();

 private:
  WeeklySave data;
};

}  // namespace Vusk::UI
