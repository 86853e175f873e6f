/*
 * Tests and repairs a drafted order against the current snapshot. The clamp, the refusal and the
 * lane query share two lane checks, so a lane offered as a button is judged as it is on
 * submitting. The clamp rewrites the draft, while the refusal and the description just read it.
 */
#include "cups/cup/battle/cup_order_draft.hpp"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "base/counted.hpp"
#include "base/lists.hpp"
#include "cups/cup/cup_texts.hpp"

namespace Vusk::UI {
namespace {

using Networking::CupFighter;

bool CanMoveTo(const CupState& cup, int lane) {
  if (const std::vector<int>& allowed = cup.Self().allowedMoveLanes; !allowed.empty()) {
    return Contains(allowed, lane);
  }
  const CupFighter* own = cup.MyCupFighter();
  // Without a list, a move is exactly one step: from lane 0 to 1, from lane 1 to 0 or 2. Staying
  // put is no move.
  return own && std::abs(lane - own->lane) == 1;
}

bool CanStrikeAt(const CupState& cup, int lane) {
  if (const std::vector<int>& allowed = cup.Self().allowedStrikeLanes; !allowed.empty()) {
    return Contains(allowed, lane);
  }
  const CupFighter* foe = cup.OtherCupFighter();
  // Under the entry rules a foe in lane 0 puts lane 2 out of reach, since the distance is 2.
  return !cup.HasEntryRules() || !foe || std::abs(lane - foe->lane) <= 1;
}

const char* ShieldDescription(const CupState& cup) {
  if (!cup.ShieldGivesEnergy()) {
    return "Щит: поглотить 30 урона";
  }
  return OwnCupEnergy(cup) >= MaxCupEnergy ? "Щит: блок 30 · энергия полна" : "Щит: блок 30 · за попадание +1";
}

}  // namespace

void CupOrderDraft::ClampCupDraft(const CupState& cup) {
  if (!CanStrikeAt(cup, cupAim)) {
    const CupFighter* foe = cup.OtherCupFighter();
    cupAim = CanStrikeAt(cup, MiddleLane) || !foe ? MiddleLane : foe->lane;
  }
  if (!CanMoveTo(cup, cupMove)) {
    const CupFighter* own = cup.MyCupFighter();
    // The middle is no step away from itself, so a fighter standing there falls back to lane 0.
    cupMove = !CanMoveTo(cup, MiddleLane) && own && own->lane == MiddleLane ? 0 : MiddleLane;
  }
  // std::clamp needs an upper bound no lower than 1. With no energy the power stays 1, and Refusal
  // turns the strike down.
  cupPower = std::clamp(cupPower, 1, std::max(1, OwnCupEnergy(cup)));
}

std::string CupOrderDraft::Refusal(const CupState& cup) const {
  if (IsStrike() && cupPower > OwnCupEnergy(cup)) {
    return "Не хватает энергии для такого удара.";
  }
  if (IsStrike() && !CanStrikeAt(cup, cupAim)) {
    return "Эта полоса недоступна для удара.";
  }
  if (IsMove() && (!cup.MyCupFighter() || !CanMoveTo(cup, cupMove))) {
    return "Манёвр только на соседнюю полосу.";
  }
  return "";
}

std::string CupOrderDraft::Description(const CupState& cup) const {
  if (IsStrike()) {
    return fmt::format("Удар: {} · {}", CupLaneName(cupAim), Counted(cupPower, {"энергия", "энергии", "энергий"}));
  }
  if (IsMove()) {
    return fmt::format("Манёвр: {}", CupLaneName(cupMove));
  }
  return cupOrder == Networking::CupOrderType::Shield ? ShieldDescription(cup) : "Фокус: +1 энергия (максимум 3)";
}

bool CupLaneAllowed(const CupState& cup, int lane, bool move) {
  return move ? CanMoveTo(cup, lane) : CanStrikeAt(cup, lane);
}

int OwnCupEnergy(const CupState& cup) {
  const CupFighter* own = cup.MyCupFighter();
  return own ? own->energy : 0;
}

}  // namespace Vusk::UI
