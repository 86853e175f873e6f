// The steps of the cloud scenario. Each expects the wallet that the one before it left.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "self-checks/cloud/cloud_report.hpp"
#include "self-checks/harness/game_driver.hpp"

namespace Vusk::QA {

class CloudSteps : GameDriver {
 public:
  CloudSteps(Scenario& owner, UI::VuskApp& game, CloudReport& findings) : GameDriver(owner, game), report(findings) {}

  /// Registers the account and takes it through every rule. It stays signed in.
  Routine CheckProgress();
  /// Notes the final wallet and signs out.
  Routine SignOff();

 private:
  [[nodiscard]] std::vector<Core::GuestReplay> BuildGuestArchive() const;
  Routine CheckRegistration();
  Routine CheckImport(std::vector<Core::GuestReplay> journals);
  Routine CheckExpeditionGates();
  Routine CheckWalletCommands();
  Routine CheckHint();
  Routine CheckReplays();
  Routine CheckLogin();
  Routine CheckDaily();
  Routine CheckRankedWaiting();

  /// Waits for the usual time.
  Routine Wait(Scenario::Condition condition, std::string stage, Scenario::Details details = {}) const;
  /// Gives a wallet command its completion, and tells whether it succeeded once the client is idle again.
  RoutineOf<bool> Command(std::function<void(Networking::Completion)> send, std::string stage) const;
  /// Plays the level's stored solution on the live board.
  Routine Solve(Core::Level task) const;
  /// Opens the rankings, and gives the first new stars table that places the account.
  RoutineOf<Networking::LeaderboardEnvelope> FreshStarRanking(std::string stage) const;

  [[nodiscard]] bool HasBest(int levelId) const;
  [[nodiscard]] bool HasCleanBest(int levelId) const;
  [[nodiscard]] bool Wallet(int coins, int hints) const;
  [[nodiscard]] std::string RankingDetails() const;

  CloudReport& report;
  Networking::Credentials credentials;
};

}  // namespace Vusk::QA
