// The opponent of a practice race: it taps each field's stored solution at a steady pace, with planned mistakes.
#pragma once

#include <deque>
#include <vector>

#include "core/puzzle/level.hpp"
#include "rooms/race/race_standing.hpp"

namespace Vusk::UI {

/// The rest between a solved field and the next one, for the player and the bot alike.
inline constexpr double RaceIntermissionSeconds = 0.8;

enum class BotStrength { Easy, Normal, Hard };

/// Times are seconds on the race's clock.
class RaceBot {
 public:
  RaceBot(std::vector<Core::Level> raceFields, BotStrength botStrength);

  [[nodiscard]] bool IsDue(double now) const { return !progress.Finished() && now >= nextAt; }
  /// Performs the next action, due or not.
  void Step(double now);

  /// Its time is 0 until it has finished.
  [[nodiscard]] const RacerProgress& Progress() const { return progress; }

 private:
  [[nodiscard]] const Core::Level& Field() const { return fields[progress.completed]; }
  [[nodiscard]] double BotRaceCadence() const;
  [[nodiscard]] bool ErrsOnField() const;
  void PrepareBotRaceField();
  void Perform(int action);

  std::vector<Core::Level> fields;
  BotStrength strength;
  RacerProgress progress;
  Core::BoardState state;
  /// What is left to do on the current field: chips to tap, and restarts.
  std::deque<int> actions;
  double nextAt;
};

}  // namespace Vusk::UI
