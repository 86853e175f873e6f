/*
 * Decides whether a stored reward command, and a server answer to it, may be acted on. The checks
 * keep no state and build on one another: a command must pass its version, ids and target, an
 * attempt or a result must then echo that same command, and the run checks compare the command
 * with the journal it was made from. Where a caller runs them in turn, the order is command,
 * attempt, result.
 */
#include "account/rewarded/rewarded_command.hpp"

#include <algorithm>

#include "account/wallet/wallet_rules.hpp"
#include "account/wire/command_id.hpp"
#include "base/lists.hpp"
#include "core/progress/progress_store.hpp"

namespace Vusk::Networking {
namespace {

// A hint is later found in the journal by its request id, so a hint action without a valid one is
// refused.
bool ValidAction(const ReplayAction& action) {
  return action.type == Core::ActionType::Hint
             ? ValidCommandId(action.requestId)
             : IsOneOf(action.type, {Core::ActionType::Move, Core::ActionType::Undo, Core::ActionType::Reset});
}

bool ValidTarget(const RewardedCommand& command) {
  if (command.ForHint()) {
    return !command.runId.empty() && !command.signature.empty() && ValidHintPrefix(command.actions);
  }
  return command.purpose == RewardedPurpose::Daily && command.runId.empty() && command.actions.empty();
}

}  // namespace

bool ValidRewardedAds(const std::optional<RewardedAdsState>& value) {
  return value && value->trust == RewardedTrust && Core::ProgressStore::IsISODate(value->date) &&
         value->serverNow > 0 && value->serverNow < value->nextClaimAt;
}

bool ValidRewardedCommand(const RewardedCommand& command) {
  // The attempt id, its expiry and the earned mark go together: with an empty id the command must
  // not be earned, and with an id the expiry must be above zero.
  const bool validAttempt =
      command.attemptId.empty() ? !command.earned : ValidCommandId(command.attemptId) && command.expiresAt > 0;
  return command.version == RewardedCommand::CurrentVersion && ValidCommandId(command.requestId) && validAttempt &&
         ValidTarget(command);
}

bool ValidRewardedAttempt(const std::optional<RewardedAttempt>& attempt, const RewardedCommand& command) {
  return attempt && ValidCommandId(attempt->id) && attempt->requestId == command.requestId &&
         attempt->purpose == command.purpose && attempt->slotId == RewardedSlotOf(command.purpose) &&
         attempt->expiresAt > 0;
}

// A result counts only for an earned command. A daily reward is then judged by its coins alone; a
// hint must bring no coins, echo the request id and name a chip.
bool ValidRewardedResult(const RewardedResult& result, const RewardedCommand& command) {
  if (!command.earned || result.attemptId != command.attemptId || result.purpose != command.purpose ||
      !ValidEconomySnapshot(result.economy) || !ValidRewardedAds(result.ads)) {
    return false;
  }
  if (!command.ForHint()) {
    return result.coins == DailyRewardedCoins;
  }
  return result.coins == 0 && result.requestId == command.requestId && result.chipId >= 0 && result.remaining >= 0 &&
         result.used >= 0;
}

bool ValidHintPrefix(const std::vector<ReplayAction>& actions) {
  return actions.size() <= MaxActionsBeforeHint && std::ranges::all_of(actions, ValidAction);
}

bool RewardedRunMatches(const RunJournal& journal, const RewardedCommand& command) {
  return command.ForHint() && journal.owner == command.owner && journal.id == command.runId &&
         journal.signature == command.signature;
}

bool HoldsRewardedHint(const RunJournal& journal, const RewardedCommand& command) {
  return std::ranges::any_of(journal.actions, [&](const ReplayAction& action) {
    return action.type == Core::ActionType::Hint && action.requestId == command.requestId;
  });
}

// Compares whole journals, not lengths. For a hint asked after 3 actions, the journal must hold
// just those 3, or those 3 followed by this command's hint; a further move, or the hint at another
// index, gives false.
bool RewardedPositionMatches(const RunJournal& journal, const RewardedCommand& command) {
  std::vector<ReplayAction> expected = command.actions;
  if (HoldsRewardedHint(journal, command)) {
    expected.push_back({.type = Core::ActionType::Hint, .requestId = command.requestId});
  }
  return RewardedRunMatches(journal, command) && journal.actions == expected;
}

}  // namespace Vusk::Networking
