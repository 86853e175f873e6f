// The race scenario's checks of the stake: it is taken only once confirmed, and comes back if the race never starts.
#pragma once

#include <string>

#include "self-checks/race/race_driver.hpp"
#include "self-checks/race/second_seat.hpp"

namespace Vusk::QA {

class StakeSteps : RaceDriver {
 public:
  /// Both accounts are funded, and are left so.
  StakeSteps(const RaceDriver& driver, const SecondSeat& second) : RaceDriver(driver), opponent(second) {}

  Routine CheckStakeConfirmations();

 private:
  Routine CheckCancelledCreation();
  Routine CheckWaitingRefund();
  Routine CheckCancelledJoin(std::string code);
  Routine CheckCountdownRefund(std::string code);
  Routine AskToJoin(std::string code, std::string label) const;
  /// Declines the stake, and tells whether that cost nothing and led into no room.
  RoutineOf<bool> CancelsForFree() const;
  Routine LeaveForRefund(std::string label) const;

  const SecondSeat& opponent;
};

}  // namespace Vusk::QA
