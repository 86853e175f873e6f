/*
 * Answers whether a video can be watched now, and picks the text that explains the answer. Both
 * rest on Status, which yields the server's advert state only while it is fresh and cloud play is
 * on. RefreshRewardedAvailability requests a new state when there is none, and remembers a failure
 * so that the text can tell it from waiting.
 */
#include "player/videos/video_gate.hpp"

#include "account/account_client.hpp"
#include "app/screen_kit.hpp"
#include "player/videos/ads/vk_rewarded_client.hpp"
#include "player/videos/rewarded_videos.hpp"

namespace Vusk::UI {
namespace {

constexpr double StatusIntervalSeconds = 10;

}  // namespace

bool VideoGate::RewardedVideoAvailable() const {
  return app.CloudPlay() && app.Videos().Client().Supported();
}

bool VideoGate::CanWatchRewarded(const std::string& purpose) const {
  const Networking::RewardedAdsState* status = Status();
  // A missing status counts as not offered, so the button stays off until the server has answered.
  const bool offered = RewardedVideoAvailable() && status != nullptr && status->enabled && !ClaimedToday(purpose);
  const bool busy =
      app.Account().Busy() || app.BoardBusy() || app.Videos().RewardedUiBusy() || app.Account().HasPendingRewarded();
  return offered && !busy && !InContest();
}

bool VideoGate::ClaimedToday(const std::string& purpose) const {
  const Networking::RewardedAdsState* status = Status();
  // False also covers an unknown status, so this alone does not mean that the daily reward is
  // open.
  return purpose == Networking::RewardedPurpose::Daily && status != nullptr && !status->dailyClaimable;
}

// The first reason that applies is given, from the build through the account and a pending attempt
// to the server's state. Later checks rely on earlier ones: Status is null without cloud play,
// which has its own text by then.
std::string VideoGate::RewardedUnavailableText(const std::string& purpose) const {
  if (!app.Videos().Client().Supported()) {
    return "Видео за награду доступно в Android-версии.";
  }
  if (!app.CloudPlay()) {
    return "Для награды за видео войди в аккаунт и открой облачную игру.";
  }
  if (app.Account().HasPendingRewarded()) {
    return app.Account().PendingRewardedEarned() ? "Просмотр завершён. Подтверди сохранённую награду без нового видео."
                                                 : "Осталась незавершённая загрузка. Отмени её перед новым просмотром.";
  }
  const Networking::RewardedAdsState* status = Status();
  if (status == nullptr) {
    return statusFailed ? "Рекламные награды сейчас недоступны. Проверь подключение и попробуй позже."
                        : "Подключаем рекламные награды…";
  }
  if (!status->enabled) {
    return "Видео за награду пока недоступно.";
  }
  return ClaimedToday(purpose) ? "Сегодня 50 монет уже получены. Следующее видео — после 00:00 МСК."
                               : "Просмотр добровольный. Награда выдаётся после завершения видео.";
}

void VideoGate::RefreshRewardedAvailability(Action answered) {
  // When no request is due, `answered` is not called at all.
  if (!RewardedVideoAvailable() || app.Account().Busy() || Status() != nullptr ||
      host.Time() < nextRewardedStatusCheck) {
    return;
  }
  // The next time is set before the request, so a failed one also waits: after a check at 30
  // seconds, the next comes no earlier than 40.
  nextRewardedStatusCheck = host.Time() + StatusIntervalSeconds;
  app.Account().RefreshRewarded([this, answered = std::move(answered)](bool ok, const std::string& /*error*/) {
    // An answer that arrives during a flow is ignored, so no sheet is rebuilt under the video.
    if (!app.Videos().RewardedUiBusy()) {
      statusFailed = !ok;
      answered();
    }
  });
}

const Networking::RewardedAdsState* VideoGate::Status() const {
  return app.CloudPlay() && app.Account().AdsFresh() ? app.Account().Ads() : nullptr;
}

bool VideoGate::InContest() const {
  const bool onContestBoard = app.gameVisible && (app.IsRace() || app.IsStorm() || app.IsCup());
  // An unfinished room blocks videos even when its board is not on screen.
  return onContestBoard || (app.room && app.room->status != Networking::RoomStatus::Finished);
}

}  // namespace Vusk::UI
