// A video's reward on its way from the request to the confirmation, and what may be believed about it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/runs/run_journal.hpp"
#include "account/wire/rewarded.hpp"
#include "base/fields.hpp"

namespace Vusk::Networking {

struct RewardedCommand {
  static constexpr int CurrentVersion = 1;

  int version = CurrentVersion;
  std::string owner;
  std::string requestId;
  std::string purpose;
  /// These two name the run that a hint is for.
  std::string runId;
  std::string signature;
  /// Empty until the server has issued the attempt.
  std::string attemptId;
  std::int64_t expiresAt = 0;
  /// The video was watched: from now on the command can only be confirmed.
  bool earned = false;
  /// The run's journal as it stood when a hint was asked for.
  std::vector<ReplayAction> actions;
  VUSK_FIELDS(version, owner, requestId, purpose, runId, signature, attemptId, expiresAt, earned, actions)

  [[nodiscard]] bool ForHint() const { return purpose == RewardedPurpose::Hint; }
};

bool ValidRewardedAds(const std::optional<RewardedAdsState>& value);
bool ValidRewardedCommand(const RewardedCommand& command);
bool ValidRewardedAttempt(const std::optional<RewardedAttempt>& attempt, const RewardedCommand& command);
bool ValidRewardedResult(const RewardedResult& result, const RewardedCommand& command);

/// Whether a hint may be asked for after these actions.
bool ValidHintPrefix(const std::vector<ReplayAction>& actions);
/// Whether the command is for a hint in this run.
bool RewardedRunMatches(const RunJournal& journal, const RewardedCommand& command);
/// Whether the journal already records the command's hint.
bool HoldsRewardedHint(const RunJournal& journal, const RewardedCommand& command);
/// Whether the player has done nothing since the hint was asked for.
bool RewardedPositionMatches(const RunJournal& journal, const RewardedCommand& command);

}  // namespace Vusk::Networking
