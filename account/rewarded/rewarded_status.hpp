// Whether the server offers videos now, and the server's clock as its last answer gave it.
#pragma once

#include <cstdint>
#include <optional>

#include "account/completions.hpp"
#include "account/flow/answer.hpp"
#include "account/flow/due_timer.hpp"
#include "account/wire/rewarded.hpp"

namespace Vusk::Networking {

struct Cloud;

class RewardedStatus {
 public:
  explicit RewardedStatus(Cloud& features);

  [[nodiscard]] const std::optional<RewardedAdsState>& Ads() const { return ads; }
  /// Whether the status came from the server, is not in doubt, and is still that of today.
  [[nodiscard]] bool Fresh() const { return fresh && RewardedNow() < ads->nextClaimAt; }
  void MarkStale() { fresh = false; }
  /// The server's time in Unix milliseconds; 0 without a status.
  [[nodiscard]] std::int64_t RewardedNow() const;

  void RefreshRewarded(Completion complete);
  /// An invalid status only casts doubt on the one in hand.
  void AcceptRewardedAds(const std::optional<RewardedAdsState>& value);
  void Forget();

 private:
  Answering<bool> FetchStatus();

  Cloud& cloud;
  std::optional<RewardedAdsState> ads;
  bool fresh = false;
  double rewardedClockAt = 0;
  DueTimer rewardedRefreshAt;
};

}  // namespace Vusk::Networking
