/*
 * Plays a countdown in place of a rewarded video and reports the same kinds of events as an
 * advert. Initialize makes the canvas that each advert then draws on, so it must run before one is
 * created. Loading succeeds after a frame, showing builds the screen and starts the countdown, and
 * reaching zero raises the reward. The screen then stays until it is dismissed.
 */
#include "player/videos/ads/placeholder_adverts.hpp"

#include <cmath>

#include "platform/host/host.hpp"
#include "platform/host/waits.hpp"
#include "platform/scene/canvas.hpp"
#include "platform/scene/scene.hpp"
#include "ui/toolkit.hpp"

namespace Vusk::Ads {
namespace {

constexpr Vec2 CanvasSize{360, 800};
/// A frame that follows a pause or a stall counts as no longer than this.
constexpr float LongestFrameSeconds = 0.25F;

class PlaceholderAd final : public IRewardedVideoBackend {
 public:
  PlaceholderAd(Host& home, const UI::Factory& factory, Ref<Node> parent, RewardedAdEvents listener)
      : host(home), ui(factory), canvas(std::move(parent)), events(std::move(listener)) {}

  void Load() override { routines.Start(LoadSoon()); }

  void Show() override {
    // The countdown writes to labels made here, so the screen has to exist before the routine
    // starts.
    BuildScreen();
    routines.Start(CountDown());
    events.displayed();
  }

  void Dismiss() override {
    if (screen) {
      // Stops the countdown before the listener hears of the dismissal, so no reward can follow
      // from it.
      Dispose();
      events.dismissed();
    }
  }

  void Dispose() override {
    routines.StopAll();
    if (screen) {
      screen->Destroy();
    }
  }

 private:
  Routine LoadSoon() {
    events.loadTrace("placeholder_load");
    // Waiting a frame keeps the loaded event from being raised inside Load itself.
    co_await NextFrame();
    events.loaded();
  }

  void BuildScreen() {
    const UI::Palette& palette = ui.palette;
    screen = UI::Stretch(ui.Rect(canvas, "PlaceholderAdvert"));
    // Covers the whole canvas and takes the pointer input, so touches beside the card do not reach
    // what lies beneath.
    screen->Add<Image>(palette.paper)->SetRaycastTarget();
    const Ref<Node> card = UI::Centre(ui.Panel(screen, "Card", palette.surface, 22, 22, 12), 312, 0);
    card->Add<ContentFitter>(Axis::Vertical);
    const auto addLine = [&](const char* text, int size, Color ink) -> Ref<TextLabel> {
      return ui.Label(card, text, size, ink)->SetAlign(Align::MiddleCentre);
    };
    addLine("ЗАГЛУШКА · ЭТО НЕ РЕКЛАМА", 11, palette.muted);
    addLine("Тестовое видео", 22, palette.textColor)->SetBold();
    countdown = addLine("", 64, palette.accent)->SetBold();
    UI::Height(countdown, 96);
    advice = addLine("Досмотри до конца, чтобы получить награду.", 14, palette.muted);
    UI::Height(advice, 42);
    // This one button serves both endings. After the countdown only its caption and colours
    // change; it still calls Dismiss.
    close = ui.TextButton(card, "Закрыть без награды", [this] { Dismiss(); }, palette.textColor, palette.boardColor);
    close->GetNode().SetName("CloseAdvert");
  }

  Routine CountDown() {
    for (float left = PlaceholderAdverts::VideoSeconds; left > 0;) {
      // Rounding up shows 5 at the start and 1 through the last second, so 4.2 seconds left reads
      // "5" and zero never appears.
      countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
      const float frame = co_await NextFrame();
      // A paused frame takes nothing off, and a stall of 2 seconds takes off only 0.25, so the
      // countdown cannot be skipped by leaving the game.
      left -= host.Paused() ? 0 : std::min(frame, LongestFrameSeconds);
    }
    countdown->SetText("✓");
    advice->SetText("Видео досмотрено. Награда ждёт в игре.");
    UI::CaptionOf(close)->SetText("Вернуться в игру").SetColor(ui.palette.surface);
    UI::BackgroundOf(close)->SetColor(ui.palette.accent);
    events.rewarded();
  }

  Host& host;
  const UI::Factory& ui;
  Ref<Node> canvas;
  // The handlers for loadTrace, loaded, displayed, rewarded and dismissed are called without a
  // check, and an empty std::function throws when called.
  RewardedAdEvents events;
  Ref<Node> screen;
  Ref<TextLabel> countdown;
  Ref<TextLabel> advice;
  Ref<Button> close;
  // Must stay declared after host, which its initializer uses.
  RoutineGroup routines{host};
};

}  // namespace

void PlaceholderAdverts::Initialize() {
  canvas = host.GetScene().Root()->AddChild("AdvertCanvas")->Add<Canvas>(CanvasSize);
}

std::unique_ptr<IRewardedVideoBackend> PlaceholderAdverts::CreateRewardedAd(std::uint32_t /*slotId*/,
                                                                            RewardedAdEvents events) {
  return std::make_unique<PlaceholderAd>(host, ui, canvas, std::move(events));
}

}  // namespace Vusk::Ads
