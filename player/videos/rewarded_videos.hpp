// The choice and the flow of rewarded videos, which grant a hint or the daily coins.
#pragma once

#include <string>

#include "app/controller.hpp"
#include "player/videos/video_flow.hpp"
#include "player/videos/video_gate.hpp"

namespace Vusk::UI {

class RewardedVideos : public Controller {
 public:
  using Controller::Controller;

  /// Takes the host's video client, or adds one that shows placeholders.
  void InitializeRewardedVideos();
  /// Ends a running flow so that none of its callbacks acts, and releases the input lock.
  void DestroyRewardedVideos() { flow.Abandon(); }
  void UpdateRewardedVideos();
  /// The sheet that offers a hint from the wallet or for a video.
  void OpenHintChoice();
  /// Rebuilds that sheet if it is open.
  void RefreshHintChoice();
  /// Adds the daily video panel to the gift sheet.
  void BuildDailyVideoReward(const Ref<Node>& parent);
  /// Whether a flow is in progress, during which all input is locked.
  [[nodiscard]] bool RewardedUiBusy() const { return flow.InProgress(); }
  [[nodiscard]] bool RewardedVideoAvailable() const { return gate.RewardedVideoAvailable(); }
  [[nodiscard]] Ads::VkRewardedClient& Client() const { return *rewardedClient; }

 private:
  friend class QA::Inspector;

  void BuildOwnHintChoice(const Ref<Node>& content);
  /// The video button, the reason under it, and the way out of an unfinished attempt.
  void BuildVideoOffer(const Ref<Node>& panel, const std::string& purpose, const char* buttonName);
  void BuildRewardedRecovery(const Ref<Node>& panel);
  void BeginRewardedVideo(const std::string& purpose);

  Ads::VkRewardedClient* rewardedClient = nullptr;
  /// The hint choice was built while the account client was busy, so its video buttons are off for that reason alone.
  bool choiceAwaitsClient = false;
  VideoGate gate{app};
  VideoFlow flow{app};
};

}  // namespace Vusk::UI
