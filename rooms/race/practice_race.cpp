#include "rooms/race/practice_race.hpp"

namespace Vusk::UI {

void PracticeRace::OpenPracticeRace() {
  // TODO
}

void PracticeRace::OpenRaceRules() {
  // TODO
}

void PracticeRace::UpdateRace() {
  // TODO
}

void PracticeRace::TapPracticeRaceChip(int /*chipId*/) {
  // TODO
}

void PracticeRace::RestartRace() {
  // TODO
}

void PracticeRace::StopPracticeRace() {
  // TODO
}

bool PracticeRace::HasLevels() const {
  return {};  // TODO
}

bool PracticeRace::PracticeRacePlayable() const {
  return {};  // TODO
}

}  // namespace Vusk::UI
