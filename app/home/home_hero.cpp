/*
 * Draws the play circle of the home screen and animates it. The work is split by layout: Reserve
 * adds an empty node that takes the spare height, and Draw reads the height it was given and sizes
 * everything from one diameter. Draw adds nodes and removes none, so it belongs once after each
 * Reserve. Pulse then runs every frame on the refs that Draw left behind, and does nothing before
 * that.
 */
#include "app/home/home_hero.hpp"

#include <algorithm>
#include <cmath>

#include "app/game/stars.hpp"
#include "app/menus/campaign_sheet.hpp"
#include "app/screen_kit.hpp"
#include "app/shell/navigator.hpp"
#include "base/counted.hpp"
#include "ui/behaviours/press_feedback.hpp"
#include "ui/tween.hpp"

namespace Vusk::UI {
namespace {

// Raised by 30 from the hero's centre, which leaves room below for the stars, the totals and the
// campaign button.
constexpr Vec2 StageCentre(0, 30);
/// The play circle's share of the stage's diameter.
constexpr float PlayShare = 0.9F;
/// How far below the circle's centre the call to play stands, as a share of the diameter.
constexpr float CallDrop = 0.27F;
/// Half the height of the call's letters at its largest size.
constexpr float CallHalfHeight = 8;
constexpr int CallSize = 12;
constexpr int SmallestCallSize = 8;

/// The widest line that stays inside the play circle at the height of the call to play.
float CallWidth(float diameter) {
  const float radius = PlayShare * diameter / 2;
  // Measured to the lower edge of the letters, where the circle is narrowest. For a diameter of
  // 200 the radius is 90 and the reach 62, so half the line is the root of 8100 - 3844, about 65,
  // and the width about 130.
  const float reach = CallDrop * diameter + CallHalfHeight;
  // The inner max keeps the root off negative numbers when the reach exceeds the radius, as it
  // would for a diameter below about 44.
  return std::min(0.85F * diameter, 2 * std::sqrt(std::max(0.0F, radius * radius - reach * reach)));
}

}  // namespace

void HomeHero::Reserve() {
  homeHero = Flex(ui.Rect(app.shell, "HomeHero"), 1, Axis::Vertical);
  Element(homeHero).SetMinHeight(170);
}

void HomeHero::Draw() {
  if (!homeHero) {
    return;
  }
  const float height = homeHero->Height();
  // The 142 is kept for what stands around the circle: a height of 300 gives 158, the minimum of
  // 170 gives the floor of 124, and from 380 on it stays at 238.
  const float diameter = Clamp(height - 142, 124, 238);
  DrawTopLine();
  DrawAura(diameter);
  DrawPlayCircle(diameter);
  DrawResults(diameter);

  const auto campaign = ui.TextButton(
      homeHero, "Выбрать уровень  ›", [this] { app.Campaign().OpenCampaign(); }, palette.textColor, palette.surface);
  // The button is 44 high, so its lower edge ends 2 above the hero's.
  Centre(campaign, 190, 44, {0, -height / 2 + 24}).SetName("HomeCampaign");
}

void HomeHero::Pulse() {
  // One check covers three refs: Draw sets the glow and the orbit before it reaches the play
  // circle.
  if (!homePulseFeedback) {
    return;
  }
  const bool still = app.ReducedMotion();
  // Reduced motion holds the middle of the pulse instead of hiding the rings: the glow stays at an
  // alpha of 0.32, the orbit at 0.19.
  const float phase = still ? 0.5F : Wave(1.85 * host.Time());
  homePulseFeedback->ambientScale = still ? 1 : 0.985F + 0.055F * phase;
  // Both alphas replace those given in DrawAura, which last only until the first pulse.
  homeGlow->SetAlpha(0.16F + 0.32F * phase).GetNode().SetScale(1 + 0.075F * phase);
  homeOrbit->SetAlpha(0.12F + 0.14F * phase).GetNode().SetScale(1 + 0.04F * phase);
}

void HomeHero::DrawTopLine() {
  // Local practice is tested first and so hides the line about a room.
  const char* line = app.localPractice ? "ЛОКАЛЬНЫЙ ПУТЬ · СОХРАНЁН"
                     : app.room        ? "КОМНАТА ЖДЁТ ТЕБЯ"
                                       : "ЕЩЁ ОДИН ХОРОШИЙ ХОД";
  TopLabel(ui.Label(homeHero, line, 11, palette.muted)->SetAlign(Align::MiddleCentre), 4, 22);
}

void HomeHero::DrawAura(float diameter) {
  const auto draw = [&](const char* name, VuskShape shape, Color color, float share) {
    return ui.Graphic(homeHero, name, shape, color, share * diameter, StageCentre);
  };
  // Six faint discs from 1.3 down to 1.05 of the diameter: they overlap more towards the middle,
  // which makes a soft edge.
  for (int k = 5; k >= 0; --k) {
    draw("SoftAura", VuskShape::Circle, palette.goalColor.WithAlpha(0.012F), 1.05F + 0.05F * k);
  }
  draw("Aura", VuskShape::Circle, Hex("1d353b"), 1)->SetShaded();
  homeOrbit = draw("Orbit", VuskShape::Ring, palette.goalColor.WithAlpha(0.13F), 1.1F)->SetStroke(0.8F);
  homeGlow = draw("StartGlow", VuskShape::Ring, palette.goalColor.WithAlpha(0.15F), 1.03F)->SetStroke(3);
  // As large as the play circle and 6 lower, so that only a rim shows below it.
  ui.Graphic(homeHero, "StageShadow", VuskShape::Circle, Hex("09151b"), 0.9F * diameter, {0, 24});
}

void HomeHero::DrawPlayCircle(float diameter) {
  const auto play =
      ui.TextButton(homeHero, "", [this] { app.Navigation().PlayCurrentLevel(); }, palette.textColor, Hex("294a48"));
  BackgroundOf(play)->SetShape(VuskShape::Circle).SetShaded();
  homePlayPulse = Centre(play, PlayShare * diameter, PlayShare * diameter, StageCentre).SetName("HomePlay");
  // Setting this ref is what lets Pulse start, so it must come after DrawAura.
  homePulseFeedback = homePlayPulse->Get<VuskPressFeedback>();
  ui.Graphic(play, "StageRim", VuskShape::Ring, palette.accent.WithAlpha(0.58F), diameter)->SetStroke(1);

  const auto line = [&](std::string text, int size, Color ink) -> TextLabel& {
    return ui.Label(play, std::move(text), size, ink)->SetAlign(Align::MiddleCentre);
  };
  // A room's code takes the place of the level's number, and the best fit below shrinks a long
  // one. The button's action is the same either way.
  const std::string destination = app.room ? app.room->code : std::to_string(app.Navigation().HomeLevel().id);
  Centre(line(app.room ? "КОМНАТА" : "УРОВЕНЬ", 10, palette.goalColor), 140, 20, {0, 0.27 * diameter});
  Centre(line(destination, 48, palette.textColor).SetBestFit(20, 48), 0.76F * diameter, 60, {0, 5});
  // The call stands low in the circle, where it is narrower than the stage: a longer one is set smaller.
  TextLabel& call = line(app.room ? "ВЕРНУТЬСЯ  ›" : "ИГРАТЬ  ›", CallSize, palette.accent).SetBold();
  Centre(call.SetBestFit(SmallestCallSize, CallSize), CallWidth(diameter), 22, {0, -CallDrop * diameter});
}

void HomeHero::DrawResults(float diameter) {
  const Core::Level& level = app.Navigation().HomeLevel();
  const int stars = CompletionStars(app.progress.Best(level.id), level.par);
  // Counted from the hero's centre, not from StageCentre. At a height of 300 and a diameter of 158
  // it is -82: the stars stand at -60, the totals at -84, and the campaign button starts at -104.
  const float stageBottom = -0.52F * diameter;
  for (int i = 0; i < MaxStars; ++i) {
    // The offset i - 1 centres exactly three stars, at -20, 0 and 20; another MaxStars needs
    // another offset. With two stars earned, the left two are lit.
    ui.Graphic(homeHero, "StageStar", VuskShape::Star, i < stars ? palette.accent : palette.lineColor, 12,
               {20 * (i - 1), stageBottom + 22});
  }
  const Core::ProgressStats stats = app.progress.GetStats();
  const auto totals =
      ui.Label(homeHero, fmt::format("{} решено   ·   {}", stats.completed, Counted(stats.totalStars, Nouns::Stars)),
               12, palette.muted);
  Centre(totals->SetAlign(Align::MiddleCentre), homeHero->Width(), 22, {0, stageBottom - 2});
}

}  // namespace Vusk::UI
