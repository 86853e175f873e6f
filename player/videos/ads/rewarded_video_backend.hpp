// One rewarded video, as the session that shows it sees it.
#pragma once

#include <functional>
#include <string>

namespace Vusk::Ads {

/// What a backend tells its session: at any time and in any order, also from inside one of its operations.
struct RewardedVideoCallbacks {
  std::function<void()> Loaded;
  std::function<void()> Displayed;
  std::function<void()> Rewarded;
  std::function<void()> Dismissed;
  std::function<void()> FailedToShow;
  std::function<void(const std::string& message)> LoadFailed;
};

/// Any operation may throw.
class IRewardedVideoBackend {
 public:
  virtual ~IRewardedVideoBackend() = default;

  virtual void Load() = 0;
  /// Shows the loaded video over the whole screen.
  virtual void Show() = 0;
  /// Closes the video if it is up.
  virtual void Dismiss() = 0;
  /// Releases the video; no event follows. It is called from inside the backend's own events, which is why the
  /// destructor runs only later.
  virtual void Dispose() = 0;
};

}  // namespace Vusk::Ads
