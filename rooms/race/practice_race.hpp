// The race of twelve generated boards against the bot.
#pragma once

#include "app/controller.hpp"

namespace Vusk::UI {

class PracticeRace : public Controller {
 public:
  using Controller::Controller;

  void OpenPracticeRace();
  void OpenRaceRules();
  /// The frame step of any race.
  void UpdateRace();
  void TapPracticeRaceChip(int chipId);
  /// Starts the current field of any race again, at the cost of a move.
  void RestartRace();
  void StopPracticeRace();

  /// Whether the race's boards have been generated.
  [[nodiscard]] bool HasLevels() const;
  [[nodiscard]] bool PracticeRacePlayable() const;

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
