#include "player/videos/rewarded_videos.hpp"

namespace Vusk::UI {

void RewardedVideos::InitializeRewardedVideos() {
  // TODO
}

void RewardedVideos::DestroyRewardedVideos() {
  // TODO
}

void RewardedVideos::UpdateRewardedVideos() {
  // TODO
}

void RewardedVideos::OpenHintChoice() {
  // TODO
}

void RewardedVideos::BuildDailyVideoReward(const Ref<Node>& /*parent*/) {
  // TODO
}

bool RewardedVideos::RewardedUiBusy() const {
  return {};  // TODO
}

}  // namespace Vusk::UI
