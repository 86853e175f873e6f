#include "player/rewards/first_clear_coins.hpp"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "app/feedback/haptic_feedback.hpp"
#include "app/game/game_screen.hpp"
#include "app/home/home_screen.hpp"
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
/// The least that holds both its lines.
constexpr float SmallestBannerHeight = 56;
/// Kept free between the banner and what it must not cover.
constexpr float BannerMargin = 8;
/// The rows at the top of a screen that name it and hold the balance.
constexpr std::array<const char*, 5> HeaderRows = {"GameHeader", "GameStage", "CupHeader", "StormHeader", "Header"};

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
  const Rect place = BannerPlace();
  const Ref<Node> banner = ui.Graphic(layer, "FirstClearPrize", VuskShape::Rounded, Hex("254b40"))->SetRadius(16);
  banner->SetPosition(place.Centre() - app.safeRoot->LocalRect().Centre()).SetSize(place.Size());
  // Both lines keep their places relative to the banner's height, which is less where room is short.
  const float share = place.height / BannerHeight;
  Centre(ui.Label(banner, "ПЕРВОЕ ПРОХОЖДЕНИЕ", 10, palette.goalColor)->SetAlign(Align::MiddleCentre), 230, 18,
         {0, 20 * share});
  Ref<Node> coin = ui.EconomyIcon(banner, "CoinReward", CoinArt, 30)->SetPosition({-46, -8 * share});
  const Ref<TextLabel> prize = ui.Label(banner, "+" + Counted(amount, Nouns::Coins), 21, palette.accent);
  Centre(prize->SetBold().SetAlign(Align::MiddleCentre), 156, 30, {31, -8 * share});
  return coin;
}

Rect FirstClearCoins::BannerPlace() const {
  host.GetScene().UpdateLayout();
  const Rect safe = app.safeRoot->LocalRect();
  // What the banner must leave in sight: the screen's header with its title, the balance that its coins fly to, and
  // an open sheet. The header and the balance stand at the top, so everything down to the lowest of them is kept.
  float top = safe.Top();
  const auto keep = [&](const Ref<Node>& node) {
    if (node && node->IsActiveInHierarchy()) {
      top = std::min(top, node->BoundsIn(app.safeRoot).Bottom());
    }
  };
  if (app.shell) {
    for (const char* row : HeaderRows) {
      keep(app.shell->Find(row));
    }
  }
  const Ref<Node>& counter = app.gameVisible ? app.Game().gameCoinArt : app.Home().homeCoinArt;
  keep(counter ? counter->Parent() : nullptr);

  // The strips left free: below the header, or with a sheet open, between the header and the sheet and below it.
  std::vector<std::pair<float, float>> strips;  // Top and bottom.
  if (const Ref<Node>& card = sheets.Panel()) {
    const Rect sheet = card->BoundsIn(app.safeRoot);
    strips.emplace_back(top, sheet.Top());
    strips.emplace_back(std::min(top, sheet.Bottom()), safe.Bottom());
  } else {
    strips.emplace_back(top, safe.Bottom());
  }
  const auto room = [](const std::pair<float, float>& strip) { return strip.first - strip.second - 2 * BannerMargin; };
  // Nearest the balance where the whole banner fits; else where most of it does.
  auto chosen = std::ranges::find_if(strips, [&](const auto& strip) { return room(strip) >= BannerHeight; });
  if (chosen == strips.end()) {
    chosen = std::ranges::max_element(strips, {}, room);
  }
  const float height = Clamp(room(*chosen), SmallestBannerHeight, BannerHeight);
  const float width = std::min(278.0F, safe.width - 36);
  const float bannerTop = chosen->first - BannerMargin;
  return {safe.Centre().x - width / 2, bannerTop - height, width, height};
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
