// What the game needs of an advertising network.
#pragma once

#include <cstdint>
#include <memory>

#include "player/videos/ads/rewarded_video_backend.hpp"

namespace Vusk::Ads {

struct RewardedAdEvents {
  std::function<void()> loaded;
  std::function<void(int code, const std::string& message)> loadFailed;
  std::function<void()> displayed;
  std::function<void()> rewarded;
  std::function<void()> dismissed;
  std::function<void()> failedToShow;
  /// The name of a step of the load, for the diagnostics.
  std::function<void(const std::string& step)> loadTrace;
};

class AdvertSdk {
 public:
  virtual ~AdvertSdk() = default;

  /// Once, before the first advert.
  virtual void Initialize() = 0;
  virtual std::unique_ptr<IRewardedVideoBackend> CreateRewardedAd(std::uint32_t slotId, RewardedAdEvents events) = 0;
};

}  // namespace Vusk::Ads
