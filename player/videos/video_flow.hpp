// Takes one rewarded video from the server's attempt to its reward, and settles an attempt that was left unfinished.
#pragma once

#include <optional>
#include <string>

#include "account/wire/rewarded.hpp"
#include "app/controller.hpp"
#include "player/videos/board_moment.hpp"

namespace Vusk {
class CanvasGroup;
}

namespace Vusk::Ads {
class VkRewardedClient;
}

namespace Vusk::UI {

class VideoFlow : public Controller {
 public:
  using Controller::Controller;

  /// Locks all input until the video has closed and the server has answered, in whichever order.
  void Begin(const std::string& purpose);
  [[nodiscard]] bool InProgress() const { return viewing.has_value(); }
  /// The frame step of a flow in progress.
  void Update();
  /// Ends the flow without a word; its late callbacks do nothing.
  void Abandon();

  [[nodiscard]] bool CanRecover() const;
  /// Repeats the report of a video that was watched.
  void ClaimPendingReward();
  void CancelPendingAttempt();

 private:
  using Result = std::optional<Networking::RewardedResult>;

  struct Viewing {
    std::string purpose;
    std::string owner;
    BoardMoment board;
    std::string attemptId;
    /// The back key was pressed before the attempt came.
    bool cancelRequested = false;
    bool earned = false;
    bool closed = false;
    bool replyReceived = false;
    Result result;
    /// What to say if the flow ends without its reward.
    std::string error;
  };

  /// The handler as a callback that acts only while this same flow, of the same account, is in progress.
  template <class... Arguments>
  auto WhileCurrent(void (VideoFlow::*handler)(Arguments...));

  void OnAttempt(const std::optional<Networking::RewardedAttempt>& attempt, const std::string& error);
  void OnEarned();
  void OnClosed(bool earned, const std::string& message);
  void OnGrant(const Result& result, const std::string& message);
  void OnCancelled(bool ok, const std::string& message);
  void OnCancelledBeforeVideo(bool ok, const std::string& message);
  void OnPendingGrant(const Result& result, const std::string& error);

  void EndBeforeVideo(const std::string& message);
  void FinishRewardedVideoIfReady();
  void ShowOutcome(const Viewing& ended);
  void ShowCoins(int coins, const std::string& detail);
  /// Shows the granted chip; false when it does not fit the screen on show.
  bool ApplyRewardedHint(const Networking::RewardedResult& result);

  void LockInput();
  void ReleaseRewardedInput();
  [[nodiscard]] Ads::VkRewardedClient& Client() const;

  std::optional<Viewing> viewing;
  int rewardedUiGeneration = 0;
  Ref<CanvasGroup> rewardedInputGroup;
  bool rewardedPreviousInput = true;
};

}  // namespace Vusk::UI
