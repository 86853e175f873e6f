/*
 * Keeps the last valid ad status and estimates the server's time from it. A refresh passes the
 * timer, fetches the status and hands it to the same accept step that takes statuses from
 * elsewhere. The status, the moment it was taken and the freshness mark are set together there,
 * and the time estimate depends on the first two matching.
 */
#include "account/rewarded/rewarded_status.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "account/cloud.hpp"
#include "base/date.hpp"

namespace Vusk::Networking {
namespace {

constexpr double FetchIntervalSeconds = 15;

}  // namespace

RewardedStatus::RewardedStatus(Cloud& features) : cloud(features), rewardedRefreshAt(features.host) {}

std::int64_t RewardedStatus::RewardedNow() const {
  if (!ads) {
    return 0;
  }
  // Adds the local time passed since the status came, so 2.5 seconds later gives serverNow plus
  // 2500. The cap keeps the sum from overflowing.
  const auto elapsed = static_cast<std::int64_t>((cloud.host.RealTime() - rewardedClockAt) * MillisPerSecond);
  return ads->serverNow + std::min(elapsed, std::numeric_limits<std::int64_t>::max() - ads->serverNow);
}

void RewardedStatus::RefreshRewarded(Completion complete) {
  if (!cloud.Available()) {
    return Tell(complete, false, "Дождись синхронизации профиля.");
  }
  // Within 15 seconds of the last fetch or accepted status no request is sent; the answer comes
  // from the status in hand.
  if (!rewardedRefreshAt.Due()) {
    return Tell(complete, Fresh(), Fresh() ? "" : "Повтори проверку рекламы через несколько секунд.");
  }
  rewardedRefreshAt.Postpone(FetchIntervalSeconds);
  cloud.Start(Deliver(FetchStatus(), std::move(complete)));
}

Answering<bool> RewardedStatus::FetchStatus() {
  const SessionGuard guard(cloud);
  auto hold = cloud.adsBusy.Raise();
  co_await guard.WhenWorkerIdle();
  const auto response = co_await guard.Get("/api/ads/status");
  hold.Release();
  if (!response) {
    co_return std::nullopt;
  }
  // A reply that cannot be parsed becomes an empty envelope, which clears the fresh mark and so
  // leads to the failure branch below.
  AcceptRewardedAds(Parse<RewardedEnvelope>(*response).value_or(RewardedEnvelope{}).ads);
  if (fresh) {
    cloud.client.Changed();
    co_return Verdict{true};
  }
  cloud.session.EndIfUnauthorized(*response);
  co_return Verdict{false, response->Explain("Не удалось прочитать доступность рекламы.")};
}

void RewardedStatus::AcceptRewardedAds(const std::optional<RewardedAdsState>& value) {
  // An invalid value leaves the old status and its clock untouched, so the time estimate goes on
  // working.
  fresh = ValidRewardedAds(value);
  if (fresh) {
    ads = value;
    rewardedClockAt = cloud.host.RealTime();
    rewardedRefreshAt.Postpone(FetchIntervalSeconds);
  }
}

void RewardedStatus::Forget() {
  ads.reset();
  fresh = false;
  rewardedRefreshAt.Wake();
}

}  // namespace Vusk::Networking
