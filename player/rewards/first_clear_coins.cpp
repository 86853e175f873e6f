#include "player/rewards/first_clear_coins.hpp"

#include "app/feedback/haptic_feedback.hpp"
#include "app/screen_kit.hpp"
#include "base/counted.hpp"
#include "player/rewards/flight_stage.hpp"
#include "player/wallet/economy_art.hpp"
#include "ui/tween.hpp"

namespace Vusk::UI {
namespace {

constexpr float FadeInSeconds = 0.14F;
constexpr float ReadingSeconds = 0.8F;
constexpr float FadeOutSeconds = 0.18F;
constexpr float FlightSeconds = 0.65F;
constexpr float SecondsBetweenCoins = 0.12F;
constexpr int MaxFlyingCoins = 10;
constexpr float BannerHeight = 72;
/// Below the game screen's header, where nothing else is on show.
constexpr float UsualTop = 126;

}  // namespace

void FirstClearCoins::Show(int coins) {
  if (coins <= 0) {
    return;
  }
  queuedVictoryCoins += coins;
  if (!victoryCoinRoutine.Running()) {
    victoryCoinRoutine = Start(AnimateVictoryCoinReceipts());
  }
}

Routine FirstClearCoins::AnimateVictoryCoinReceipts() {
  while (queuedVictoryCoins > 0 && app.safeRoot) {
    co_await PresentBanner(std::exchange(queuedVictoryCoins, 0));
  }
}

Routine FirstClearCoins::PresentBanner(int amount) {
  const Ref<Node> layer = FlightLayer(app, "FirstClearRewardLayer");
  const Ref<CanvasGroup> group = layer->Get<CanvasGroup>();
  const Ref<Node> coin = BuildBanner(layer, amount);
  group->alpha = 0;
  app.Haptics().HapticPulse(18, 50);
  co_await NextFrame();

  co_await Tween(layer, ReadingSeconds, [&](float elapsed) { group->alpha = Clamp01(elapsed / FadeInSeconds); });
  if (app.ReducedMotion()) {
    co_await Until([&] { return !layer; }, ReadingSeconds);
  } else if (layer) {
    co_await FlyCoins(layer, FlightPoint(app, coin, {}), std::min(amount, MaxFlyingCoins));
  }
  co_await Tween(layer, FadeOutSeconds, [&](float elapsed) { group->alpha = 1 - elapsed / FadeOutSeconds; });
  if (layer) {
    layer->Destroy();
  }
}

Ref<Node> FirstClearCoins::BuildBanner(const Ref<Node>& layer, int amount) {
  const Ref<Node> banner = ui.Graphic(layer, "FirstClearPrize", VuskShape::Rounded, Hex("254b40"))->SetRadius(16);
  Pin(banner, Anchor::Top, {std::min(278.0F, app.safeRoot->Width() - 36), BannerHeight}, {0, -BannerTop()})
      .SetPivot(Anchor::Top);
  Centre(ui.Label(banner, "ПЕРВОЕ ПРОХОЖДЕНИЕ", 10, palette.goalColor)->SetAlign(Align::MiddleCentre), 230, 18,
         {0, 20});
  Ref<Node> coin = ui.EconomyIcon(banner, "CoinReward", CoinArt, 30)->SetPosition({-46, -8});
  const Ref<TextLabel> prize = ui.Label(banner, "+" + Counted(amount, Nouns::Coins), 21, palette.accent);
  Centre(prize->SetBold().SetAlign(Align::MiddleCentre), 156, 30, {31, -8});
  return coin;
}

float FirstClearCoins::BannerTop() const {
  const Ref<Node>& card = sheets.Panel();
  if (!card) {
    return UsualTop;
  }
  // The victory sheet is open: the banner stands in the taller of the strips above and below its card.
  host.GetScene().UpdateLayout();
  const Rect safe = app.safeRoot->LocalRect();
  const Rect sheet = card->BoundsIn(app.safeRoot);
  const float above = safe.Top() - sheet.Top();
  const float below = sheet.Bottom() - safe.Bottom();
  if (above >= below) {
    return std::max(0.0F, (above - BannerHeight) / 2);
  }
  return safe.Top() - sheet.Bottom() + std::max(0.0F, (below - BannerHeight) / 2);
}

Routine FirstClearCoins::FlyCoins(Ref<Node> layer, Vec2 start, int count) {
  std::vector<Ref<Node>> coins;
  for (int i = 0; i < count; ++i) {
    coins.push_back(FlyingIcon(app, layer, fmt::format("FlyingCoin {}", i), CoinArt, 25, start));
  }
  const float duration = FlightSeconds + SecondsBetweenCoins * static_cast<float>(count - 1);
  co_await Tween(layer, duration, [&](float elapsed) {
    const Vec2 target = CoinTarget(app);
    float order = 0;
    for (const Ref<Node>& coin : coins) {
      const float flown = (elapsed - SecondsBetweenCoins * order) / FlightSeconds;
      const float way = Clamp01(flown);
      const Vec2 swing{std::sin(Pi * way) * (18 + 5 * order), 0};
      coin->SetActive(flown >= 0 && flown < 1);
      coin->SetPosition(Lerp(start, target, SmoothStep(0, 1, way)) + swing).SetScale(1 - 0.45F * way);
      ++order;
    }
    layer->Get<CanvasGroup>()->alpha = 1 - 0.35F * elapsed / duration;
  });
}

}  // namespace Vusk::UI
