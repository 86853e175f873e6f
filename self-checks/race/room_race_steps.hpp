// One online race of the race scenario: the game creates the room and finishes first, then the second seat plays.
#pragma once

#include <optional>
#include <string>

#include "self-checks/race/race_driver.hpp"
#include "self-checks/race/second_seat.hpp"

namespace Vusk::QA {

struct RoomRacePlan {
  /// The funded account that takes the second seat of a ranked race. A casual race has none: a guest joins it.
  std::optional<SecondSeat> rankedOpponent;
  /// The game wastes a move on a restart, and so must lose although it is faster.
  bool chargeReset = false;
};

class RoomRaceSteps : RaceDriver {
 public:
  RoomRaceSteps(const RaceDriver& driver, const RoomRacePlan& plan);

  Routine CheckRoomRace();

 private:
  Routine CreateRoom();
  Routine SeatOpponent();
  Routine CheckChargedRestart();
  Routine SolveField(int field);
  Routine CheckEarlyFinish();
  Routine CheckWinner();
  Routine CheckPayout();
  Routine CheckBothLeave();
  [[nodiscard]] std::string FinalCapture() const;

  const bool ranked;
  const bool chargeReset;
  SecondSeat opponent;
  /// The wallet before the entry fee.
  int stakeBase = 0;
};

}  // namespace Vusk::QA
