// The choice and the flow of rewarded videos, which grant a hint or the daily coins.
#pragma once

#include "app/controller.hpp"

namespace Vusk::UI {

class RewardedVideos : public Controller {
 public:
  using Controller::Controller;

  void InitializeRewardedVideos();
  /// Ends a running flow so that none of its callbacks acts, and releases the input lock.
  void DestroyRewardedVideos();
  void UpdateRewardedVideos();
  /// The sheet that offers a hint from the wallet or for a video.
  void OpenHintChoice();
  /// Adds the daily video panel to the gift sheet.
  void BuildDailyVideoReward(const Ref<Node>& parent);
  /// Whether a flow is in progress, during which all input is locked.
  [[nodiscard]] bool RewardedUiBusy() const;

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
