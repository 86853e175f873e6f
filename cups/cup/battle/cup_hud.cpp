/*
 * Shows both fighters' health and energy, and the phase line with its timer bar. The two build
 * methods create the views, and the two render methods fill them on each frame from the values
 * they are given, so the fighter shown may be one the replay has staged. The views also remember
 * the last fitted name line, which spares the costly fitting when nothing has changed.
 * EnergySegment hands out single segments for others to refer to.
 */
#include "cups/cup/battle/cup_hud.hpp"

#include "app/screen_kit.hpp"
#include "cups/featured_layout.hpp"
#include "rooms/race/race_style.hpp"
#include "ui/text/name_line.hpp"

namespace Vusk::UI {
namespace {

using namespace Networking;

constexpr PerSide<const char*> PanelNames{"CupOwnHud", "CupFoeHud"};
constexpr PerSide<Color> FighterColors{RaceSelfColor, RaceOpponentColor};
constexpr std::size_t MaxNameLength = 11;
constexpr int SmallestFighterSize = 9;
/// The length of a round in cups whose snapshots do not state it.
constexpr int FirstRulesRoundMs = 5000;

int PhaseLengthMs(const CupState& cup, const CupMatch& match) {
  if (InResolution(match)) {
    // The result is divided by later, so a length of zero in the snapshot must not get through.
    return std::max(1, cup->resolutionMs);
  }
  return cup->roundMs > 0 ? cup->roundMs : FirstRulesRoundMs;
}

}  // namespace

void CupHud::BuildCupFighterHud(const Ref<Node>& parent) {
  const Ref<Node> row = ui.Row(parent, "CupFighters", 44, 10);
  for (const CupSide side : CupSides) {
    fighters[side] = BuildFighter(row, side);
  }
}

void CupHud::BuildCupRoundTimer(const Ref<Node>& parent) {
  const Ref<Node> timer = Height(ui.Panel(parent, "CupRoundTimer", Color::Clear, 0, 0, 1), 25);
  cupPhaseText = CentredLine(ui, timer, "CupPhase", 13, palette.goalColor, 20);
  cupTimerFill = FillBar(ui, timer, "Timer", palette.goalColor, 5);
}

void CupHud::RenderCupFighterHud(const CupFighter& fighter, CupSide side) const {
  FighterView& view = fighters[side];
  const bool own = side == CupSide::Own;
  // The own side reads "Вы" in place of a name, and the health stands in the part after the name,
  // so that shortening a name does not cut it.
  const NameLine line{.before = own ? "Вы" : "",
                      .name = own ? "" : cup.ShortPlayerName(fighter.id, MaxNameLength),
                      .after = fmt::format(" · {}/{}", fighter.hp, FullCupHealth)};
  const std::string whole = NameLineText(line, std::string::npos);
  const float width = view.text->GetNode().Width();
  // The whole line includes the health, so a hit also causes a new fit, not just a new name or
  // width.
  if (whole != view.fittedLine || width != view.fittedWidth) {
    view.fittedLine = whole;
    view.fittedWidth = width;
    // Wide letters can overrun the half of the row within the character limit: such a name loses more of its end.
    FitNameLine(*view.text, line, SmallestFighterSize, width);
  }
  CupFill(view.healthFill, ShareOf(fighter.hp, FullCupHealth));
  for (int segment = 0; segment < MaxCupEnergy; ++segment) {
    // Energy 2 lights segments 0 and 1 and gives the rest the line colour. Each segment is set on
    // each call, so spent energy goes dark again.
    view.energy[segment]->SetColor(segment < fighter.energy ? palette.accent : palette.lineColor);
  }
}

void CupHud::RenderTimer(const CupMatch& match) const {
  cupPhaseText->SetText(PhaseLine(match));
  cupTimerFill->SetColor(InResolution(match) ? palette.accent : palette.goalColor);
  // With 1500 ms left of a 5000 ms round the bar is at 0.3. The end of the phase is in server
  // time, so it has to be compared with the server's clock and not the local one.
  const float left = ShareOf(PhaseEndsAt(match) - app.ServerNow(), PhaseLengthMs(cup, match));
  // Outside a fight there is no running phase, so the bar is emptied whatever the times say.
  CupFill(cupTimerFill, IsFighting(match) ? left : 0);
}

Ref<Node> CupHud::EnergySegment(CupSide side, int energy) const {
  // Energy counts from 1 and the array from 0: energy 2 gives the segment at index 1, while 0 or a
  // value above the maximum gives null.
  return energy >= 1 && energy <= MaxCupEnergy ? fighters[side].energy[energy - 1] : nullptr;
}

CupHud::FighterView CupHud::BuildFighter(const Ref<Node>& row, CupSide side) const {
  const Ref<Node> panel = CupEqualWidth(ui.Panel(row, PanelNames[side], Color::Clear, 0, 0, 2));
  FighterView view;
  // Truncation is a further limit on the label itself, beside the character limit and the fitting
  // done when rendering.
  view.text = CentredLine(ui, panel, "Fighter", 11, FighterColors[side], 18)->SetTruncate();
  view.healthFill = FillBar(ui, panel, "Health", FighterColors[side], 7);
  const Ref<Node> energy = ui.Row(panel, "Energy", 12, 3);
  for (int segment = 0; segment < MaxCupEnergy; ++segment) {
    view.energy[segment] =
        ui.Graphic(energy, fmt::format("EnergySegment {}", segment), VuskShape::Rounded, palette.lineColor);
    Element(view.energy[segment]).SetWidth(16).SetHeight(7);
  }
  return view;
}

std::string CupHud::PhaseLine(const CupMatch& match) const {
  // A match that is not being fought is either over or yet to begin, and neither has a countdown
  // to show.
  if (!IsFighting(match)) {
    return IsDecided(match) ? "Матч завершён" : "Ждём начала боя";
  }
  // During the orders phase the text depends on whether the player's own order is in; during
  // resolution that choice is not used.
  const char* orders = cup.Self().orderSubmitted ? "Приказы приняты" : "Подготовь приказ";
  return fmt::format("{} · {} с", InResolution(match) ? "Разбор хода" : orders,
                     WholeSecondsLeft(PhaseEndsAt(match) - app.ServerNow()));
}

}  // namespace Vusk::UI
