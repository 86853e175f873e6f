// The race scenario's ranked half: two funded accounts, the stake's rules, and a win for each of them.
#pragma once

#include <string>

#include "self-checks/race/race_driver.hpp"
#include "self-checks/race/second_seat.hpp"

namespace Vusk::QA {

class RankedSteps : RaceDriver {
 public:
  explicit RankedSteps(const RaceDriver& driver) : RaceDriver(driver) {}

  Routine CheckRanked();

 private:
  /// Gives the day whose reward the second account can claim.
  RoutineOf<std::string> RegisterBoth();
  Routine FundBoth(std::string date);
  Routine CheckFinalBalances();
  [[nodiscard]] Networking::Credentials NewCredentials() const;
  void AddQaAccount(const Networking::AccountIdentity& identity);
  void WriteQaAccounts() const;

  SecondSeat opponent{scenario};
};

}  // namespace Vusk::QA
