// What the race scenario has seen: each flag is set when its rule has passed.
#pragma once

#include <string>
#include <vector>

#include "base/fields.hpp"

namespace Vusk::QA {

/// A disposable account that the run leaves on the server, with its final standing.
struct QaAccount {
  std::string accountId;
  std::string username;
  std::string name;
  int rating = 0;
  int games = 0;
  int wins = 0;
  int losses = 0;
  int duelWins = 0;
  int coins = 0;
  int hints = 0;

  VUSK_FIELDS(accountId, username, name, rating, games, wins, losses, duelWins, coins, hints)
};

struct RaceReport {
  bool passed = false;
  bool practiceGenerated = false;
  bool practicePars = false;
  bool resetCharged = false;
  bool undoBlocked = false;
  bool hintBlocked = false;
  bool earlyFinishWaits = false;
  bool practiceFinished = false;
  bool practiceIsolated = false;
  bool casualStarted = false;
  bool serverResetCharged = false;
  bool serverEarlyWait = false;
  bool casualFinished = false;
  bool bothLeft = false;
  bool rankedMovesWinner = false;
  bool rankedTimeWinner = false;
  bool createCancelFree = false;
  bool joinCancelFree = false;
  bool pendingEntryPersisted = false;
  bool waitingRefund = false;
  bool countdownRefund = false;
  bool paidBothSeats = false;
  bool payoutVerified = false;
  int fields = 0;
  int practiceMoves = 0;
  int casualMoves = 0;
  /// When the run reached its verdict.
  std::string checkedAt;
  std::vector<QaAccount> accounts;

  VUSK_FIELDS(passed, practiceGenerated, practicePars, resetCharged, undoBlocked, hintBlocked, earlyFinishWaits,
              practiceFinished, practiceIsolated, casualStarted, serverResetCharged, serverEarlyWait, casualFinished,
              bothLeft, rankedMovesWinner, rankedTimeWinner, createCancelFree, joinCancelFree, pendingEntryPersisted,
              waitingRefund, countdownRefund, paidBothSeats, payoutVerified, fields, practiceMoves, casualMoves,
              checkedAt, accounts)
};

}  // namespace Vusk::QA
