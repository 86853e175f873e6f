// Stands between a session and one advert of the network, and writes all that passes to the diagnostics.
#pragma once

#include "player/videos/ads/advert_sdk.hpp"

namespace Vusk::Ads {

class RewardedDiagnostics;

class VkBackend final : public IRewardedVideoBackend {
 public:
  VkBackend(AdvertSdk& sdk, RewardedDiagnostics& log, std::uint32_t slotId, RewardedVideoCallbacks listener);

  void Load() override;
  void Show() override;
  void Dismiss() override;
  void Dispose() override;

 private:
  [[nodiscard]] RewardedAdEvents Events();
  void OnLoadFailed(int code, const std::string& message);
  /// Writes the stage, unless the backend is disposed; gives whether it did.
  bool Trace(std::string_view stage, std::int64_t value = 0);

  RewardedDiagnostics& diagnostics;
  RewardedVideoCallbacks callbacks;
  bool disposed = false;
  std::unique_ptr<IRewardedVideoBackend> ad;
};

}  // namespace Vusk::Ads
