// The game's one way to show a rewarded video.
#pragma once

#include <memory>
#include <string_view>

#include "platform/host/component.hpp"
#include "player/videos/ads/advert_sdk.hpp"
#include "player/videos/ads/rewarded_diagnostics.hpp"
#include "player/videos/ads/rewarded_video_session.hpp"

namespace Vusk::Ads {

class VkRewardedClient final : public Component {
 public:
  VkRewardedClient(Host& home, std::unique_ptr<AdvertSdk> network, std::string_view gameVersion);

  /// The only network is a placeholder, which a released game must not offer and an isolated self-check must not meet.
  [[nodiscard]] bool Supported() const;
  /// Whether a video is loading or on screen.
  [[nodiscard]] bool Busy() const { return session.Busy(); }
  [[nodiscard]] RewardedDiagnostics& Diagnostics() { return diagnostics; }

  /// Calls `earned` at most once, and then `closed` exactly once.
  void Show(std::uint32_t slotId, RewardedVideoSession::Earned earned, RewardedVideoSession::Closed closed);
  void CancelLoading() { session.Cancel(); }

  void OnFrame() override { session.Tick(); }
  void OnPause(bool paused) override { session.SetPaused(paused); }
  void OnDestroy() override { session.Dispose(); }

 private:
  std::unique_ptr<IRewardedVideoBackend> CreateBackend(std::uint32_t slotId, RewardedVideoCallbacks callbacks);
  void ReportError(const std::exception& error);

  std::unique_ptr<AdvertSdk> sdk;
  bool sdkInitialized = false;
  RewardedDiagnostics diagnostics;
  Fullscreen fullscreen;
  RewardedVideoSession session;
};

}  // namespace Vusk::Ads
