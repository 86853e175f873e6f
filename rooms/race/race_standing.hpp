// How a race stands at one moment, in the same terms for a room and for the bot.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/puzzle/race_generator.hpp"

namespace Vusk::Networking {
struct RoomPlayer;
struct RoomSnapshot;
}  // namespace Vusk::Networking

namespace Vusk::UI {

inline constexpr int RaceFields = Core::RaceGenerator::TaskCount;

struct RacerProgress {
  int completed = 0;
  /// Over the whole race, restarts included.
  int totalMoves = 0;
  std::int64_t elapsedMs = 0;

  [[nodiscard]] bool Finished() const { return completed >= RaceFields; }
};

enum class RacePhase { Waiting, Countdown, Running, Finished };
enum class RaceVerdict { Won, Lost, Draw };

struct RaceStanding {
  RacePhase phase = RacePhase::Running;
  /// False while a room has no start time yet, whatever its phase: its clock then shows nothing.
  bool clockStarted = true;
  /// Means something only once the race is finished.
  RaceVerdict verdict = RaceVerdict::Draw;
  RacerProgress own;
  /// Absent while the second seat is free.
  std::optional<RacerProgress> other;
  std::string otherName;
  /// Of the whole match; stands still once it is finished.
  std::int64_t elapsedMs = 0;
  std::int64_t deadlineMs = Core::RaceGenerator::DeadlineMs;
  /// What is left of the countdown.
  std::int64_t startsInMs = 0;

  [[nodiscard]] std::int64_t RemainingMs() const;
};

RaceVerdict VerdictFor(int seat, int winner);

/// The first seat that is not the own one, or null.
const Networking::RoomPlayer* OtherSeat(const Networking::RoomSnapshot& room);
/// The standing at `now` on the server's clock, with the times run on from the snapshot.
RaceStanding RoomStanding(const Networking::RoomSnapshot& room, std::int64_t now);

/// Who is ahead, or who has won, in one line.
std::string RaceLead(const RaceStanding& standing);

}  // namespace Vusk::UI
