/*
 * Queues quest rewards and plays them one at a time: a single routine takes the front entry,
 * waits, builds a layer of icons, poses them in every frame and removes the layer. Start points
 * are read when a reward is queued, while targets are read anew in each frame. Reduced motion is
 * tested on queueing, after the delay and during the flight, so turning it on also ends a flight
 * under way.
 */
#include "player/rewards/quest_reward_flights.hpp"

#include "app/screen_kit.hpp"
#include "platform/scene/scene.hpp"
#include "player/rewards/flight_stage.hpp"
#include "player/wallet/economy_art.hpp"
#include "ui/tween.hpp"

namespace Vusk::UI {
namespace {

/// Lets the receipt pop in first.
constexpr double DelaySeconds = 0.32;
constexpr float FlightSeconds = 0.72F;
constexpr float SecondsBetweenIcons = 0.085F;
constexpr int MaxCoinIcons = 7;
constexpr int MaxHintIcons = 3;

int CoinIconCount(int coins) {
  // The root keeps large rewards from flooding the screen: 1 coin gives 1 icon, 10 give 4, and 49
  // or more give 7.
  return coins <= 0 ? 0 : std::min(static_cast<int>(std::ceil(std::sqrt(coins))), MaxCoinIcons);
}

}  // namespace

void QuestRewardFlights::AnimateDailyQuestReward(int coins, int hints) {
  if (app.ReducedMotion() || (coins <= 0 && hints <= 0)) {
    return;
  }
  // The origins are read from node bounds, so the layout must be current before they are measured.
  host.GetScene().UpdateLayout();
  questRewardFlights.push_back({coins, hints, QuestRewardOrigin(false), QuestRewardOrigin(true)});
  // A running routine finds the new entry in its own loop. A second one would overwrite the layer
  // that both share.
  if (!questRewardFlightRoutine.Running()) {
    questRewardFlightRoutine = Start(AnimateQuestRewardFlights());
  }
}

void QuestRewardFlights::CancelQuestRewardFlights() {
  questRewardFlights.clear();
  // A stopped routine never reaches the removal at the end of Fly, so the layer is taken down
  // here.
  questRewardFlightRoutine.Stop();
  RemoveLayer();
}

Vec2 QuestRewardFlights::QuestRewardTarget(bool hints) const {
  return hints ? HintTarget(app) : CoinTarget(app);
}

Vec2 QuestRewardFlights::QuestRewardOrigin(bool hints) const {
  // These names must match the nodes that RewardReceipts::BuildPrizeResources creates. Without a
  // match the icons start 45 to the left or right of the middle.
  const std::string path = fmt::format("PrizeResources/{}/PrizeArt/PrizeIcon", hints ? "HintPrize" : "CoinPrize");
  return FlightPoint(app, sheets.IsOpen() ? sheets.Content()->Find(path) : nullptr, {hints ? 45 : -45, 0});
}

Routine QuestRewardFlights::AnimateQuestRewardFlights() {
  while (!questRewardFlights.empty()) {
    // Copied, because the entry leaves the queue before the flight that uses it.
    const QuestRewardFlight flight = questRewardFlights.front();
    questRewardFlights.pop_front();
    co_await Seconds(DelaySeconds);
    if (!app.ReducedMotion()) {
      co_await Fly(flight);
    }
  }
}

Routine QuestRewardFlights::Fly(QuestRewardFlight flight) {
  questRewardFlightLayer = FlightLayer(app, "QuestRewardFlightLayer");
  const std::vector<Icon> icons = BuildIcons(flight);
  // The last icon sets the length: 7 coins and 3 hints end with order 9, so the flight takes 0.72
  // + 9 * 0.085 = 1.485 seconds. Calling back() needs at least one icon, which holds because
  // rewards without coins and hints are never queued.
  co_await Tween(questRewardFlightLayer, FlightSeconds + SecondsBetweenIcons * icons.back().order, [&](float elapsed) {
    if (app.ReducedMotion()) {
      RemoveLayer();
      return;
    }
    for (const Icon& icon : icons) {
      Pose(icon, elapsed);
    }
  });
  RemoveLayer();
}

std::vector<QuestRewardFlights::Icon> QuestRewardFlights::BuildIcons(const QuestRewardFlight& flight) {
  const int coins = CoinIconCount(flight.coins);
  const int hints = std::clamp(flight.hints, 0, MaxHintIcons);
  std::vector<Icon> icons;
  for (int i = 0; i < coins + hints; ++i) {
    // The order runs on through both kinds, so hints set off after the last coin.
    const bool hint = i >= coins;
    const Vec2 start = hint ? flight.hintStart : flight.coinStart;
    const std::string name = (hint ? "QuestFlyingHint " : "QuestFlyingCoin ") + std::to_string(i);
    const Ref<Node> node =
        FlyingIcon(app, questRewardFlightLayer, name, hint ? HintArt : CoinArt, hint ? 29 : 25, start);
    icons.push_back({.node = node, .start = start, .hint = hint, .order = static_cast<float>(i)});
  }
  return icons;
}

void QuestRewardFlights::Pose(const Icon& icon, float elapsed) const {
  // Each icon runs on its own delayed clock. Order 2 starts at 0.17 seconds, so at 0.53 it is
  // halfway, with the full swing and a scale of 0.75. The arc is zero at both ends, so the swing
  // shifts neither the start nor the landing.
  const float flown = (elapsed - SecondsBetweenIcons * icon.order) / FlightSeconds;
  const float way = Clamp01(flown);
  const float arc = std::sin(Pi * way);
  const Vec2 swing{icon.hint ? -24 : 24 + 3 * icon.order, 22};
  icon.node->SetActive(flown >= 0 && flown < 1)
      .SetPosition(Lerp(icon.start, QuestRewardTarget(icon.hint), EaseOutCubic(way)) + swing * arc)
      .SetScale(1 - 0.5F * way)
      .SetRotation(arc * (icon.hint ? -16.0F : 12.0F));
}

void QuestRewardFlights::RemoveLayer() {
  if (questRewardFlightLayer) {
    questRewardFlightLayer->Destroy();
  }
}

}  // namespace Vusk::UI
