// Before a video: having the server issue an attempt, and taking back one that was not watched.
#pragma once

#include <optional>
#include <string>

#include "account/api/response.hpp"
#include "account/completions.hpp"
#include "account/flow/answer.hpp"
#include "account/wire/rewarded.hpp"

namespace Vusk::Networking {

struct Cloud;

class SessionGuard;

class RewardAttempts {
 public:
  explicit RewardAttempts(Cloud& features) : cloud(features) {}

  void BeginRewarded(const std::string& purpose, CompletionWith<RewardedAttempt> complete);
  void CancelRewarded(const std::string& attemptId, Completion complete);

 private:
  /// Why a step cannot go on; nothing when it can.
  using Obstacle = std::optional<std::string>;

  [[nodiscard]] Obstacle AccountObstacle(const std::string& purpose) const;
  [[nodiscard]] Obstacle OfferObstacle(const std::string& purpose) const;
  [[nodiscard]] bool RewardedHintRunAllowed(const std::string& runKey) const;

  Answering<std::optional<RewardedAttempt>> BeginRewardedRequest(std::string purpose, std::string runKey);
  RoutineOf<Obstacle> PrepareRun(const SessionGuard& guard, std::string runKey);
  bool WriteNewCommand(const std::string& purpose);
  RoutineOf<Obstacle> ObtainAttempt(const SessionGuard& guard);
  /// The attempt of the pending command, unless it has expired or the player has moved on.
  [[nodiscard]] std::optional<RewardedAttempt> CurrentAttempt(const std::string& runKey) const;

  Answering<bool> CancelRewardedRequest();
  /// Nothing when the reply has told which attempt to cancel.
  std::optional<Verdict> RecoverAttempt(const Response& response);
  Verdict FinishCancellation(const Response& response);

  RoutineOf<std::optional<Response>> AskForAttempt(const SessionGuard& guard) const;
  bool WriteAttempt(const RewardedAttempt& attempt);

  Cloud& cloud;
};

}  // namespace Vusk::Networking
