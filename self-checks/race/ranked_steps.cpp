/*
 * Registers two accounts, gives each its daily reward, and takes them through the stake rules and
 * two ranked races with opposite winners. The game plays the first account and plain requests play
 * the second. Each stage relies on the balances that the one before it left, so the order is
 * fixed. Since each account wins once, both must end with the coins they started with.
 */
#include "self-checks/race/ranked_steps.hpp"

#include "self-checks/harness/fixtures.hpp"
#include "self-checks/race/room_race_steps.hpp"
#include "self-checks/race/stake_steps.hpp"

namespace Vusk::QA {
namespace {

using namespace Networking;

void UpdateQaAccount(QaAccount& record, const AccountProgression& progression, const Core::EconomyState& economy) {
  record.rating = progression.rating.value;
  record.games = progression.rating.games;
  record.wins = progression.rating.wins;
  record.losses = progression.rating.losses;
  record.duelWins = progression.client.duelWins;
  record.coins = economy.wallet.coins;
  record.hints = economy.wallet.hints;
}

}  // namespace

Routine RankedSteps::CheckRanked() {
  co_await FundBoth(co_await RegisterBoth());
  co_await StakeSteps(*this, opponent).CheckStakeConfirmations();
  // The game loses the first race and wins the second. Its wallet goes from 100 to 80, then
  // through 60 to 100; the opponent's goes to 120 and back to 100. Each race gets its own copy of
  // the opponent, which already carries the account's token.
  for (const bool chargeReset : {true, false}) {
    co_await RoomRaceSteps(*this, {.rankedOpponent = opponent, .chargeReset = chargeReset}).CheckRoomRace();
  }
  co_await CheckFinalBalances();
}

// The game's account is recorded first and the opponent's second; the final balances are stored by
// these positions.
RoutineOf<std::string> RankedSteps::RegisterBoth() {
  co_await Register(NewCredentials(), "Native ranked QA account");
  AddQaAccount(*account.Account());

  const AccountEnvelope second = co_await opponent.Register(NewCredentials());
  Check(second.account && !second.token.empty(), "Second ranked QA account");
  AddQaAccount(*second.account);
  co_return second.economy ? second.economy->daily.date : "";
}

Routine RankedSteps::FundBoth(std::string date) {
  const Outcome<bool> claimed;
  account.ClaimDailyReward(claimed.Receiver());
  co_await Await([&] { return claimed.Is(true) && !account.Busy() && WalletCoins() == Funds; }, 20,
                 "First QA daily reward funding");

  const EconomyEnvelope second = co_await opponent.ClaimDailyReward(date);
  Check(second.economy && second.economy->wallet.coins == Funds, "Second QA daily reward funding");
}

Routine RankedSteps::CheckFinalBalances() {
  account.Refresh();
  // Exactly the two races count: the refunded stakes before them must not have added a rated game.
  co_await Await([&] { return !account.Busy() && Progression().rating.games == 2; }, 25,
                 "Two native rated race results");
  const AccountEnvelope second = co_await opponent.LoadAccount();
  UpdateQaAccount(report.accounts.at(0), Progression(), Economy());
  // Without both parts the record keeps its zeros, and the check below then fails on the number of
  // games.
  if (second.progression && second.economy) {
    UpdateQaAccount(report.accounts.at(1), *second.progression, *second.economy);
  }
  // Written before the verdict, so the file holds the final standings even when they are wrong.
  WriteQaAccounts();

  const auto even = [](const QaAccount& player) {
    return player.games == 2 && player.wins == 1 && player.losses == 1 && player.duelWins == 1 &&
           player.coins == Funds && player.hints == 1;
  };
  Check(std::ranges::all_of(report.accounts, even),
        "Two opposite wins must return both funded accounts to 100 coins and retain one hint");
}

Credentials RankedSteps::NewCredentials() const {
  return DisposableCredentials(host.random, "uniqueqa_", "QA native race");
}

void RankedSteps::AddQaAccount(const AccountIdentity& identity) {
  report.accounts.push_back({.accountId = identity.id, .username = identity.username, .name = identity.name});
  // Saved after each registration, so an account is on file even if the next step fails.
  WriteQaAccounts();
}

void RankedSteps::WriteQaAccounts() const {
  scenario.WriteReport("native-race-qa-accounts.json", report);
}

}  // namespace Vusk::QA
