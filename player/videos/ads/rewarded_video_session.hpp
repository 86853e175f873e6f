// Shows rewarded videos one at a time, and gives each attempt one clear end whatever the backend does.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "player/videos/ads/rewarded_video_backend.hpp"

namespace Vusk::Ads {

inline constexpr const char* CancelledMessage = "Загрузка видео отменена.";
inline constexpr const char* ClosedEarlyMessage = "Видео закрыто до получения награды.";
inline constexpr const char* TimedOutMessage = "Загрузка видео заняла слишком много времени. Попробуйте ещё раз.";

/// The screen that videos take over, shared by the sessions that could show on it.
struct Fullscreen {
  bool taken = false;
};

class RewardedVideoSession {
 public:
  static constexpr double LoadTimeoutSeconds = 30;
  /// How long after the video has closed a late reward still counts.
  static constexpr double DismissGraceSeconds = 0.35;

  using MonotonicClock = std::function<double()>;
  using BackendFactory =
      std::function<std::unique_ptr<IRewardedVideoBackend>(std::uint32_t slotId, RewardedVideoCallbacks callbacks)>;
  using ErrorReporter = std::function<void(const std::exception& error)>;
  using Earned = std::function<void()>;
  /// The message is "" after a video that was watched to its end.
  using Closed = std::function<void(bool earned, const std::string& message)>;

  /// Throws std::invalid_argument without a clock or a factory.
  RewardedVideoSession(Fullscreen& screen, MonotonicClock clock, BackendFactory factory, ErrorReporter reporter = {});
  RewardedVideoSession(const RewardedVideoSession&) = delete;
  RewardedVideoSession& operator=(const RewardedVideoSession&) = delete;

  /// Calls `earned` at most once, and then `closed` exactly once.
  void Show(std::uint32_t slotId, Earned earned, Closed closed);
  /// The frame step. Never call it from inside a callback: it frees the backends of finished attempts.
  void Tick();
  void SetPaused(bool value);
  void Cancel();
  /// Ends the attempt in progress and refuses all later ones.
  void Dispose();
  [[nodiscard]] bool Busy() const { return stage != Stage::Idle; }

 private:
  enum class Stage { Idle, Loading, Ready, Showing, Displaying, Closing };
  enum class Advert { Dismiss, AlreadyGone };

  void StartLoading(std::uint32_t slotId);
  [[nodiscard]] RewardedVideoCallbacks CallbacksOfAttempt();
  void OnLoaded();
  void OnDisplayed();
  void OnRewarded();
  void OnDismissed();
  void BeginShow();
  void CheckDeadlines();
  [[nodiscard]] bool IsLoading() const { return stage == Stage::Loading || stage == Stage::Ready; }

  /// Runs a step of the attempt; if it throws, the attempt ends with the message.
  void Try(const std::function<void()>& step, const char* failureMessage);
  /// The one way in which an attempt ends.
  void Finish(const std::string& message, Advert advert = Advert::Dismiss);
  void Retire(std::unique_ptr<IRewardedVideoBackend> finished, Advert advert);
  void NotifyClosed(const Closed& closed, bool earned, const std::string& message);
  /// False when the action threw, which is then reported.
  bool Invoke(const std::function<void()>& action);
  void Report(const std::exception& error);

  Fullscreen& fullscreen;
  MonotonicClock now;
  BackendFactory createBackend;
  ErrorReporter reportError;

  std::unique_ptr<IRewardedVideoBackend> backend;
  /// Disposed, but perhaps still inside one of their own events.
  std::vector<std::unique_ptr<IRewardedVideoBackend>> retired;
  Earned earnedCallback;
  Closed closedCallback;
  Stage stage = Stage::Idle;
  /// Moves on when an attempt begins and when it ends, which makes the events of any other attempt stale.
  std::int64_t generation = 0;
  double loadStartedAt = 0;
  double closeAfter = 0;
  bool rewarded = false;
  bool paused = false;
  bool disposed = false;
};

}  // namespace Vusk::Ads
