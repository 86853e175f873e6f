// What the stages of the race scenario share: the game, the report, and the readings that all of them take.
#pragma once

#include <string>

#include "self-checks/harness/game_driver.hpp"
#include "self-checks/race/race_report.hpp"

namespace Vusk::QA {

class RaceDriver : public GameDriver {
 public:
  RaceDriver(Scenario& owner, UI::VuskApp& game, RaceReport& findings) : GameDriver(owner, game), report(findings) {}

 protected:
  static constexpr const char* FinalSheet = "race-final";
  static constexpr const char* EntrySheet = "ranked-entry-confirm";
  static constexpr const char* PayLabel = "Внести 20 монет и войти";
  /// The stakes are spelled out here, not taken from the game, so that a change to them does not pass unseen.
  static constexpr int EntryFee = 20;
  static constexpr int Prize = 40;
  /// The moves of a flawless race.
  static constexpr int ParTotal = 30;
  /// What the first daily reward gives an account to play with.
  static constexpr int Funds = 100;

  [[nodiscard]] int WalletCoins() const;
  [[nodiscard]] int WalletHints() const;
  [[nodiscard]] int RaceCompleted() const;
  [[nodiscard]] int RaceTotalMoves() const;
  /// The state of the race in one line.
  [[nodiscard]] std::string RaceDetails() const;

  RaceReport& report;
};

}  // namespace Vusk::QA
