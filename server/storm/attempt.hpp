// One player's run of the storm route, and every rule that changes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "account/wire/featured_request.hpp"
#include "server/storm/sector.hpp"

namespace Vusk::Server::Storm {

class Attempt {
 public:
  [[nodiscard]] static Attempt Start(const std::string& id, const std::string& accountId, std::int64_t now);

  /// Carries out a command; `sector` matters only at a fork. Refuses the request when the command does not fit
  /// the run's state and revision.
  void Apply(const Networking::FeaturedRequest& command, const Sector& sector, std::int64_t now);
  /// Ends a transition, or the run, whose time has come.
  void Advance(std::int64_t now);

  /// The run as its player sees it, less the choices at a fork and the day's bests.
  [[nodiscard]] Networking::StormRun View(std::int64_t now) const;

  [[nodiscard]] const Networking::StormRun& Run() const { return run; }
  [[nodiscard]] const std::string& AccountId() const { return accountId; }
  /// The ids of the paths chosen so far.
  [[nodiscard]] const std::vector<std::string>& PathsTaken() const { return pathsTaken; }
  [[nodiscard]] bool HasEnded() const { return endedAt != 0; }
  [[nodiscard]] std::int64_t EndedAt() const { return endedAt; }
  /// When the run next changes by itself; 0 once it has ended.
  [[nodiscard]] std::int64_t DueAt() const;
  /// Of a run that has ended: the time that it used up, penalties included.
  [[nodiscard]] std::int64_t ElapsedMs() const;
  [[nodiscard]] std::int64_t Score() const;

  VUSK_FIELDS(run, accountId, pathsTaken, path, taps, endedAt)

 private:
  void Choose(const Sector& sector, const std::string& pathId);
  void Move(int chipId, std::int64_t now);
  void Undo(std::int64_t now);
  void Reset(std::int64_t now);

  void EnterRoom();
  void ClearRoom(std::int64_t now);
  void LeaveTransition();
  void LoseLife(std::int64_t now);
  void LoseTime(int millis, std::int64_t now);
  void End(const char* status, const char* reason, std::int64_t at);

  void RequireStatus(const char* status) const;
  [[nodiscard]] const Core::Level& Room() const;
  [[nodiscard]] std::int64_t RemainingMs(std::int64_t now) const;

  Networking::StormRun run;
  std::string accountId;
  std::vector<std::string> pathsTaken;
  /// The one being walked.
  Path path;
  /// The moves in this room that were not taken back.
  std::vector<int> taps;
  std::int64_t endedAt = 0;
};

}  // namespace Vusk::Server::Storm
