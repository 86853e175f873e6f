// Decides whether a rewarded video may be offered, and explains why not.
#pragma once

#include <string>

#include "app/controller.hpp"

namespace Vusk::Networking {
struct RewardedAdsState;
}

namespace Vusk::UI {

/// A purpose is one of Networking::RewardedPurpose.
class VideoGate : public Controller {
 public:
  using Controller::Controller;

  /// Whether this build and this player can have videos at all.
  [[nodiscard]] bool RewardedVideoAvailable() const;
  [[nodiscard]] bool CanWatchRewarded(const std::string& purpose) const;
  /// Whether the reward is a daily one that the server has already paid.
  [[nodiscard]] bool ClaimedToday(const std::string& purpose) const;
  [[nodiscard]] std::string RewardedUnavailableText(const std::string& purpose) const;
  /// Asks the server about videos when its last word is stale, though not too often.
  void RefreshRewardedAvailability(Action answered);

 private:
  /// Null unless it is fresh and the cloud path is in use.
  [[nodiscard]] const Networking::RewardedAdsState* Status() const;
  /// A video must not run against a clock or keep another player waiting.
  [[nodiscard]] bool InContest() const;

  bool statusFailed = false;
  double nextRewardedStatusCheck = 0;
};

}  // namespace Vusk::UI
