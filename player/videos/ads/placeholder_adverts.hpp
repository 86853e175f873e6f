// Stands in for an advertising network: its one "video" is a plainly labelled countdown.
#pragma once

#include "platform/scene/ref.hpp"
#include "player/videos/ads/advert_sdk.hpp"

namespace Vusk {
class Host;
}

namespace Vusk::UI {
class Factory;
}

namespace Vusk::Ads {

/// Watching the countdown to its end rewards; closing it earlier does not.
class PlaceholderAdverts final : public AdvertSdk {
 public:
  static constexpr float VideoSeconds = 5;

  PlaceholderAdverts(Host& home, const UI::Factory& factory) : host(home), ui(factory) {}

  void Initialize() override;
  std::unique_ptr<IRewardedVideoBackend> CreateRewardedAd(std::uint32_t slotId, RewardedAdEvents events) override;

 private:
  Host& host;
  const UI::Factory& ui;
  /// Above the game's own canvas, whose input is locked during a video.
  Ref<Node> canvas;
};

}  // namespace Vusk::Ads
