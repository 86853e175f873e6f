// After a video: recording that it was watched, and having the server grant its reward once.
#pragma once

#include <optional>
#include <string>

#include "account/api/response.hpp"
#include "account/completions.hpp"
#include "account/flow/answer.hpp"
#include "account/wire/rewarded.hpp"

namespace Vusk::Networking {

struct Cloud;

class RewardConfirmation {
 public:
  /// How long a watched video waits for other requests to end.
  static constexpr double RewardedCompletionWaitSeconds = 20;

  explicit RewardConfirmation(Cloud& features) : cloud(features) {}

  void MarkAndCompleteRewarded(const std::string& attemptId, CompletionWith<RewardedResult> complete);
  void RetryPendingRewarded(CompletionWith<RewardedResult> complete);

 private:
  using Reward = std::optional<RewardedResult>;

  [[nodiscard]] bool OthersIdle() const;
  Answering<Reward> WaitAndCompleteRewarded();
  Answering<Reward> CompleteRewardedRequest();
  Answer<Reward> Accept(RewardedResult result);
  Answer<Reward> Fail(const Response& response);

  Cloud& cloud;
};

}  // namespace Vusk::Networking
