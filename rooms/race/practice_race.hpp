// The race of twelve generated boards against the bot.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/controller.hpp"
#include "rooms/race/race_bot.hpp"

namespace Vusk::UI {

class PracticeRace : public Controller {
 public:
  using Controller::Controller;

  void OpenPracticeRace();
  void OpenRaceRules();
  /// Discards any race, and generates the fields of a new one off the main thread.
  void StartPracticeRace();
  void StopPracticeRace();

  /// The frame step of any race.
  void UpdateRace();
  void TapPracticeRaceChip(int chipId);
  /// Starts the current field of any race again, at the cost of a move.
  void RestartRace();
  /// Has the bot act now, without waiting for its turn.
  void StepRaceBot();

  /// Whether the race's boards have been generated.
  [[nodiscard]] bool HasLevels() const { return race.has_value(); }
  [[nodiscard]] bool PracticeRacePlayable() const;
  /// The player has solved a field and waits for the next.
  [[nodiscard]] bool InIntermission() const { return race && race->nextFieldAt; }

  // These throw without HasLevels.
  [[nodiscard]] const std::vector<Core::Level>& Levels() const { return race.value().levels; }
  [[nodiscard]] const RaceBot& Bot() const { return race.value().bot; }
  [[nodiscard]] RaceStanding Standing() const;

 private:
  friend class QA::Inspector;

  enum class Ending { BothFinished, TimeLimit };

  struct Race {
    std::vector<Core::Level> levels;
    RaceBot bot;
    /// The host's time at which the race's clock started.
    double startedAt = 0;
    /// Its time is 0 until the player has finished.
    RacerProgress own;
    /// On the race's clock; set during an intermission.
    std::optional<double> nextFieldAt;
    /// Set once the result is shown. Nothing counts from then on.
    std::optional<std::int64_t> decidedAtMs;
  };

  Routine GeneratePracticeRace();
  void LoadPracticeRaceField();
  void AdvancePracticeRace();
  void PlayMove(Core::BoardState next);
  void SettleMove();
  void FinishIfBothAreDone();
  void FinishPracticeRace(Ending ending);

  /// A race is loaded and has no result yet.
  [[nodiscard]] bool Undecided() const { return race && !race->decidedAtMs; }
  [[nodiscard]] double ClockSeconds() const;
  [[nodiscard]] std::int64_t PracticeClockMs() const;

  /// As chosen on the entry sheet.
  BotStrength practiceBotDifficulty = BotStrength::Normal;
  std::optional<Race> race;
};

}  // namespace Vusk::UI
