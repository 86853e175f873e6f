// The boards of one save's last hundred practice races, kept so that none of them comes again.
#pragma once

#include <string>
#include <vector>

#include "core/puzzle/level.hpp"

namespace Vusk {
class Files;
class Log;
}  // namespace Vusk

namespace Vusk::UI {

/// A failure of the file is logged, and never stops a race.
class RaceHistory {
 public:
  /// Reads the file that lies beside the save.
  RaceHistory(Files& fileSystem, const Log& warnings, const std::string& savePath);

  /// Canonical board keys, oldest first.
  [[nodiscard]] const std::vector<std::string>& Keys() const { return keys; }
  /// Adds the boards, forgets the oldest beyond the limit, and writes the file.
  void Remember(const std::vector<Core::Level>& fields);

 private:
  void ReadPracticeRaceHistory();
  void WritePracticeRaceHistory() const;
  void SetAside(const char* reason) const;

  Files& files;
  const Log& log;
  std::string path;
  std::vector<std::string> keys;
};

}  // namespace Vusk::UI
