/*
 * Runs one video attempt at a time through loading, showing and a short grace period after
 * closing, and brings each ending to Finish. Backend events pass through wrappers that compare
 * generations, so a late event from an ended attempt changes nothing. Tick enforces the deadlines
 * and frees retired backends, so it has to be called regularly. Calls to backends and callbacks go
 * through Invoke, which turns exceptions into reports.
 */
#include "player/videos/ads/rewarded_video_session.hpp"

#include <stdexcept>
#include <utility>

namespace Vusk::Ads {
namespace {

constexpr const char* ShowFailedMessage = "Не удалось показать видео. Попробуйте ещё раз.";

}  // namespace

RewardedVideoSession::RewardedVideoSession(Fullscreen& screen, MonotonicClock clock, BackendFactory factory,
                                           ErrorReporter reporter)
    : fullscreen(screen), now(std::move(clock)), createBackend(std::move(factory)), reportError(std::move(reporter)) {
  if (!now || !createBackend) {
    throw std::invalid_argument(now ? "createBackend is required" : "now is required");
  }
}

void RewardedVideoSession::Show(std::uint32_t slotId, Earned earned, Closed closed) {
  if (slotId == 0 || disposed) {
    NotifyClosed(closed, false, "Видео сейчас недоступно. Попробуйте позже.");
    return;
  }
  // The flag is also set by this session's own attempt, so a second Show is refused here without
  // touching the callbacks of the first.
  if (fullscreen.taken) {
    NotifyClosed(closed, false, "Дождитесь завершения текущего видео.");
    return;
  }
  fullscreen.taken = true;
  stage = Stage::Loading;
  loadStartedAt = now();
  earnedCallback = std::move(earned);
  closedCallback = std::move(closed);
  // Must move on before loading starts, because the backend's callbacks capture the new number.
  ++generation;
  Try([&] { StartLoading(slotId); }, "Не удалось загрузить видео. Попробуйте ещё раз.");
}

void RewardedVideoSession::Tick() {
  // Backends wait for the next frame because Finish may run inside one of their events, and
  // destroying one there would free an object whose method is still running.
  retired.clear();
  CheckDeadlines();
}

void RewardedVideoSession::SetPaused(bool value) {
  paused = value;
  if (paused) {
    return;
  }
  // Resuming restarts the grace period, so a reward held up by the pause can still count. The load
  // deadline is not moved: a load begun at 10 and resumed at 45 has used 35 of its 30 seconds and
  // ends.
  if (stage == Stage::Closing) {
    closeAfter = now() + DismissGraceSeconds;
  }
  BeginShow();
}

void RewardedVideoSession::Cancel() {
  if (Busy()) {
    Finish(CancelledMessage);
  }
}

void RewardedVideoSession::Dispose() {
  disposed = true;
  Cancel();
}

void RewardedVideoSession::StartLoading(std::uint32_t slotId) {
  // Remembered because the factory may raise an event that ends the attempt before it returns.
  const std::int64_t request = generation;
  std::unique_ptr<IRewardedVideoBackend> created = createBackend(slotId, CallbacksOfAttempt());
  if (!created) {
    throw std::runtime_error("Missing rewarded video backend");
  }
  if (request != generation) {
    Retire(std::move(created), Advert::Dismiss);  // It gave up while it was being made.
    return;
  }
  // Stored before Load, which may report success at once; OnLoaded ignores the event while backend
  // is empty.
  backend = std::move(created);
  backend->Load();
}

RewardedVideoCallbacks RewardedVideoSession::CallbacksOfAttempt() {
  const auto whileCurrent = [this](auto handler) {
    // The generation is copied when the wrapper is made, while the comparison reads the current
    // one. The generic parameters let one wrapper fit events with and without a message.
    return [this, request = generation, handler](const auto&... /*details*/) {
      if (request == generation) {
        handler();
      }
    };
  };
  return {.Loaded = whileCurrent([this] { OnLoaded(); }),
          .Displayed = whileCurrent([this] { OnDisplayed(); }),
          .Rewarded = whileCurrent([this] { OnRewarded(); }),
          .Dismissed = whileCurrent([this] { OnDismissed(); }),
          .FailedToShow = whileCurrent([this] { Finish(ShowFailedMessage); }),
          .LoadFailed = whileCurrent([this] { Finish("Нет доступных видео"); })};
}

void RewardedVideoSession::OnLoaded() {
  if (stage == Stage::Loading && backend) {
    stage = Stage::Ready;
    BeginShow();
  }
}

void RewardedVideoSession::OnDisplayed() {
  if (stage == Stage::Showing) {
    stage = Stage::Displaying;
  }
}

void RewardedVideoSession::OnRewarded() {
  // A reward counts from Showing through Closing, and once per attempt. The callback is taken out
  // of its field before it runs, so it cannot be run twice.
  if (!rewarded && !IsLoading()) {
    rewarded = true;
    Invoke(std::exchange(earnedCallback, nullptr));
  }
}

void RewardedVideoSession::OnDismissed() {
  if (IsLoading()) {
    Finish("Видео сейчас недоступно.", Advert::AlreadyGone);
  } else if (stage != Stage::Closing) {
    // Waits instead of finishing, because some rewards arrive after the dismissal. A repeated
    // dismissal does not extend the wait.
    stage = Stage::Closing;
    closeAfter = now() + DismissGraceSeconds;
  }
}

void RewardedVideoSession::BeginShow() {
  // An overdue load ends here instead of being shown; Finish leaves the stage Idle, so the test
  // below fails.
  CheckDeadlines();
  if (stage == Stage::Ready && !paused) {
    // Set before the call, since Show may raise the displayed event before it returns and
    // OnDisplayed accepts it only in this stage.
    stage = Stage::Showing;
    Try([this] { backend->Show(); }, ShowFailedMessage);
  }
}

void RewardedVideoSession::CheckDeadlines() {
  if (paused) {
    return;
  }
  if (IsLoading() && now() - loadStartedAt >= LoadTimeoutSeconds) {
    Finish(TimedOutMessage);
  } else if (stage == Stage::Closing && now() >= closeAfter) {
    // With a dismissal at 20.0, the first check at or after 20.35 ends the attempt, with an empty
    // message if the reward came.
    Finish(rewarded ? "" : ClosedEarlyMessage, Advert::AlreadyGone);
  }
}

void RewardedVideoSession::Try(const std::function<void()>& step, const char* failureMessage) {
  const std::int64_t request = generation;
  // A step may end the attempt through an event and then throw. The comparison keeps that
  // exception from ending it again, or from ending a new attempt begun meanwhile.
  if (!Invoke(step) && request == generation) {
    Finish(failureMessage);
  }
}

// Resets all state before telling the caller, so the closed callback can start another video at
// once. The generation moves before the backend is retired, which makes events raised by its
// Dismiss or Dispose stale.
void RewardedVideoSession::Finish(const std::string& message, Advert advert) {
  const Closed closed = std::exchange(closedCallback, nullptr);
  const bool earned = std::exchange(rewarded, false);
  earnedCallback = nullptr;
  stage = Stage::Idle;
  ++generation;
  fullscreen.taken = false;
  if (backend) {
    Retire(std::move(backend), advert);
  }
  NotifyClosed(closed, earned, message);
}

void RewardedVideoSession::Retire(std::unique_ptr<IRewardedVideoBackend> finished, Advert advert) {
  if (advert == Advert::Dismiss) {
    // Dismiss and Dispose are guarded separately, so a throw from the first does not skip the
    // second.
    Invoke([&] { finished->Dismiss(); });
  }
  Invoke([&] { finished->Dispose(); });
  retired.push_back(std::move(finished));
}

void RewardedVideoSession::NotifyClosed(const Closed& closed, bool earned, const std::string& message) {
  if (closed) {
    Invoke([&] { closed(earned, message); });
  }
}

bool RewardedVideoSession::Invoke(const std::function<void()>& action) {
  try {
    // An empty action counts as success, so a missing earned callback is no error.
    if (action) {
      action();
    }
    return true;
  } catch (const std::exception& error) {
    Report(error);
  } catch (...) {
    Report(std::runtime_error("An exception of an unknown type"));
  }
  return false;
}

void RewardedVideoSession::Report(const std::exception& error) {
  try {
    if (reportError) {
      reportError(error);
    }
  } catch (...) {  // NOLINT(bugprone-empty-catch): a failing reporter must not keep the attempt from ending.
  }
}

}  // namespace Vusk::Ads
