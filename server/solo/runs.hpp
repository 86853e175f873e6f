// The attempts that players have opened, each with the board on which it will be judged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "account/wire/runs.hpp"
#include "base/random.hpp"

namespace Vusk::Server {

class Database;
class ServerTime;

struct Run {
  std::string id;
  std::string accountId;
  /// One of RunKind.
  std::string kind;
  Core::Level level;
  std::int64_t expiresAt = 0;
  /// Hints given, whether paid for from the wallet or with a video.
  int hints = 0;
  bool abandoned = false;
  /// Set once a solution has been accepted.
  std::optional<Networking::SubmissionResult> result;

  [[nodiscard]] bool IsOpen() const { return !abandoned && !result; }

  VUSK_FIELDS(id, accountId, kind, level, expiresAt, hints, abandoned, result)
};

class Runs {
 public:
  Runs(Database& storage, const ServerTime& serverTime, Random& source);

  Run Open(const std::string& accountId, const std::string& requestId, const std::string& kind, Core::Level level);
  void Store(const Run& run);

  /// Refuses the request unless the run is the account's.
  [[nodiscard]] Run Require(const std::string& accountId, const std::string& runId) const;
  /// Also refuses it unless the run can still be played.
  [[nodiscard]] Run RequireOpen(const std::string& accountId, const std::string& runId) const;
  [[nodiscard]] std::optional<Run> OpenedBy(const std::string& accountId, const std::string& requestId) const;
  /// Any of the account's runs of that day's challenge.
  [[nodiscard]] std::optional<Run> OfDaily(const std::string& accountId, const std::string& date) const;

 private:
  Database& database;
  const ServerTime& time;
  Random& random;
};

}  // namespace Vusk::Server
