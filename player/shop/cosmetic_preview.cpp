/*
 * Opens a sheet with a sample chip and goal ring, animates them frame by frame, and returns to the
 * shop section and scroll position the player came from. OpenCosmeticPreview records that place,
 * builds the sample and starts AnimatePreview, which poses the chip until the stage is gone. The
 * previewed item is only drawn on the sample; nothing is equipped or bought.
 */
#include "player/shop/cosmetic_preview.hpp"

#include "app/board/chip_art.hpp"
#include "app/effects/ring_effects.hpp"
#include "app/screen_kit.hpp"
#include "player/shop/cosmetics.hpp"
#include "player/shop/shop_sheet.hpp"
#include "player/wallet/player_wallet.hpp"
#include "ui/text/server_text.hpp"
#include "ui/tween.hpp"

namespace Vusk::UI {
namespace {

namespace Slot = Core::CosmeticSlot;

// To show a ring cosmetic, the chip slides into the ring once in every cycle.
constexpr float CycleSeconds = 3.8F;
// Seconds within a cycle: the chip waits until 0.3, slides until 1 and rests in the ring for the
// remaining 2.8.
constexpr float SlideBegins = 0.3F;
constexpr float SlideEnds = 1;
constexpr Vec2 SlideStart{-65, 0};
constexpr Vec2 RingPosition{60, 0};
constexpr float RingCell = 76;

}  // namespace

void CosmeticPreview::OpenCosmeticPreview(const std::string& id) {
  const auto item = FindCosmetic(app.Wallet().CurrentEconomy(), id);
  if (!item) {
    return;
  }
  // The section and scroll are read before the preview opens its own sheet. If the shop is not the
  // open sheet, the position falls back to 1.
  previewShopSection = app.Shop().Section();
  previewShopScroll = sheets.IsOpen(ShopSheet::Kind) ? sheets.Scroll()->NormalizedPosition() : 1;

  const Ref<Node> content = sheets.Open("cosmetic-preview", "ПОСМОТРИ ПЕРЕД ПОКУПКОЙ", NeutralServerText(item->title));
  const Sample sample = BuildSample(content, *item);
  ui.Label(content, NeutralServerText(item->description), 15, palette.textColor);
  if (item->slot == Slot::Shape) {
    ui.Label(content, "Форма показана с твоим текущим образом фишек. Цвет, свет и эффект кольца выбираются отдельно.",
             13, palette.muted);
  }
  ui.Label(content, "Это отдельный образец. Предпросмотр не надевает образ и не расходует монеты.", 13, palette.muted);
  const auto back = [this] { ReturnFromCosmeticPreview(); };
  ui.TextButton(content, "Вернуться в мастерскую", back, palette.surface, palette.accent);
  // Dismissing the sheet takes the same way back as the button.
  sheets.OnDismiss(back);
  sheets.FitOverlay();
  Start(AnimatePreview(sample));
}

void CosmeticPreview::ReturnFromCosmeticPreview() {
  // The section has to be opened first, since the scroll position applies to the sheet that is
  // then open.
  app.Shop().OpenSection(previewShopSection);
  sheets.Scroll()->SetNormalizedPosition(previewShopScroll);
}

CosmeticPreview::Sample CosmeticPreview::BuildSample(const Ref<Node>& content, const Core::CosmeticItem& item) {
  const bool ring = item.slot == Slot::Ring;
  // The sample wears the previewed item in its own slot and the player's equipped cosmetics in the
  // others.
  const std::string material = item.slot == Slot::Chip ? item.id : app.Wallet().EquippedChipCosmetic();
  const std::string shape = item.slot == Slot::Shape ? item.id : app.Wallet().EquippedChipShape();

  const Ref<Node> scene = Height(ui.Panel(content, "PreviewScene", palette.boardColor, 0, 0, 0), 210);
  const Ref<Node> stage = Element(Stretch(ui.Rect(scene, "PreviewStage"))).SetIgnoreLayout();
  ui.Graphic(stage, "PreviewGoal", VuskShape::Ring, palette.goalColor, ring ? 83 : 112, ring ? RingPosition : Vec2());
  const Ref<Node> chip = SampleChip(ui, stage, app.progress.Data().skin, ring ? 66 : 96, shape, material);
  return {.stage = stage, .chip = chip, .material = material, .ringEffect = ring ? item.id : ""};
}

// The sample is taken by value because the routine outlives the call that started it.
Routine CosmeticPreview::AnimatePreview(Sample sample) {
  int burstCycle = -1;
  for (float elapsed = 0; sample.stage; elapsed += co_await NextFrame()) {
    PoseChip(sample, elapsed);
    const int cycle = static_cast<int>(elapsed / CycleSeconds);
    // One burst per cycle, once the chip has arrived: at 4.9 seconds the cycle is 1 and the phase
    // 1.1, so the burst plays unless cycle 1 has had its own. Starting burstCycle at -1 lets cycle
    // 0 burst too.
    const bool arrived = Repeat(elapsed, CycleSeconds) >= SlideEnds;
    if (!sample.ringEffect.empty() && !app.ReducedMotion() && arrived && cycle != burstCycle) {
      burstCycle = cycle;
      Start(app.Rings().PreviewRingBurst(sample.stage, RingPosition, sample.ringEffect, RingCell));
    }
  }
}

void CosmeticPreview::PoseChip(const Sample& sample, float elapsed) const {
  const bool still = app.ReducedMotion();
  const float pulse = still ? 0.5F : Wave(2.3 * elapsed);
  if (!sample.ringEffect.empty()) {
    // At phase 0.65 the slide is half done, (0.65 - 0.3) / 0.7 = 0.5, before easing. With reduced
    // motion the chip sits in the ring from the start, and the pulse stays at its midpoint.
    const float slide = still ? 1 : InverseLerp(SlideBegins, SlideEnds, Repeat(elapsed, CycleSeconds));
    sample.chip->SetPosition(Lerp(SlideStart, RingPosition, EaseOutCubic(slide)));
  }
  sample.chip->SetScale(sample.material == Core::CosmeticId::ChipPulse && !still ? 0.97F + 0.07F * pulse : 1);
  if (sample.material == Core::CosmeticId::ChipAurora) {
    sample.chip->Find<VuskGraphic>("Face")->SetColor(Lerp(Hex("65baa7"), Hex("91a4d9"), pulse));
  }
}

}  // namespace Vusk::UI
