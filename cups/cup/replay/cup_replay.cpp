/*
 * Holds the round being replayed and maps real time onto a fixed clock of 0 to 3000 ms, whatever
 * time is left for the reveal. Begin sets the pace, CupPresentationElapsed reads the clock, and
 * PresentedCupFighter uses that reading to choose between a fighter's state before and after the
 * round.
 */
#include "cups/cup/replay/cup_replay.hpp"

#include <algorithm>
#include <utility>

#include "base/lists.hpp"

namespace Vusk::UI {
namespace {

using namespace Networking;

// Moments of the replay's clock.
constexpr int MovesEndMs = 400;
constexpr int StrikeMs = 900;
constexpr int ImpactMs = 1500;
constexpr int EndMs = 3000;

constexpr double ShortestSeconds = 0.3;

constexpr double InSeconds(std::int64_t milliseconds) {
  return static_cast<double>(milliseconds) / 1000;
}

}  // namespace

void CupReplay::Begin(CupRound round, const std::string& ownId, double now, std::int64_t remainingMs) {
  // Sorts the replay's own copy by time; at equal times the player's events come first, as false
  // sorts before true, and other ties keep their order.
  std::ranges::stable_sort(round.events, {},
                           [&](const CupRoundEvent& event) { return std::pair(event.atMs, event.actorId != ownId); });
  cupPlayingRound = std::move(round);
  cupPresentationStartedAt = now;
  cupPresentationSeconds = std::clamp(InSeconds(remainingMs), ShortestSeconds, InSeconds(EndMs));
  // At most half of the whole, so the part after the moves never has zero length and can be
  // divided by.
  cupMoveSeconds = std::min(InSeconds(MovesEndMs), cupPresentationSeconds / 2);
}

float CupReplay::CupPresentationElapsed(double now) const {
  if (!cupPlayingRound) {
    // With nothing playing, the clock reads as finished.
    return EndMs;
  }
  const double seconds = std::max(0.0, now - cupPresentationStartedAt);
  if (seconds < cupMoveSeconds) {
    return static_cast<float>(MovesEndMs * seconds / cupMoveSeconds);
  }
  // The moves and the rest are stretched separately. With 1.5 s in all, the moves take 0.4 s, and
  // at 0.95 s half of the rest is over: 400 + 2600 × 0.5 = 1700.
  const double rest = std::min(1.0, (seconds - cupMoveSeconds) / (cupPresentationSeconds - cupMoveSeconds));
  return static_cast<float>(MovesEndMs + (EndMs - MovesEndMs) * rest);
}

CupFighter CupReplay::PresentedCupFighter(const CupFighter& served, float elapsed, bool shieldGivesEnergy) const {
  if (!cupPlayingRound) {
    return served;
  }
  const CupFighter* before = FindBy(cupPlayingRound->beforeFighters, &CupFighter::id, served.id);
  const CupFighter* after = FindBy(cupPlayingRound->afterFighters, &CupFighter::id, served.id);
  // A fighter missing from either state is shown as the server has it now.
  if (!before || !after) {
    return served;
  }
  // Health changes at the impact and energy at the moment of the fighter's own action, while the
  // lane is the final one from the start.
  const auto switchingAt = [&](int moment) { return elapsed < static_cast<float>(moment) ? before : after; };
  return {.id = served.id,
          .hp = switchingAt(ImpactMs)->hp,
          .energy = switchingAt(EnergyChangesAt(served.id, shieldGivesEnergy))->energy,
          .lane = after->lane};
}

const CupRoundEvent* CupReplay::EventBy(const std::string& actorId, const char* type) const {
  const auto matches = [&](const CupRoundEvent& event) { return event.type == type && event.actorId == actorId; };
  return cupPlayingRound ? FindIf(cupPlayingRound->events, matches) : nullptr;
}

const CupRoundEvent* CupReplay::HitOn(const std::string& targetId) const {
  const auto matches = [&](const CupRoundEvent& event) {
    return event.type == CupEventType::Damage && event.targetId == targetId;
  };
  return cupPlayingRound ? FindIf(cupPlayingRound->events, matches) : nullptr;
}

// Needs a playing round, which PresentedCupFighter has checked. A shield that gives energy changes
// it at its gain event, or at the impact if there is none; a strike at 900; anything else, even a
// missing order, at 400.
int CupReplay::EnergyChangesAt(const std::string& fighterId, bool shieldGivesEnergy) const {
  const CupOrder* order = FindBy(Round()->orders, &CupOrder::id, fighterId);
  if (order && order->type == CupOrderType::Shield && shieldGivesEnergy) {
    const CupRoundEvent* gain = EventBy(fighterId, CupEventType::EnergyGain);
    return gain ? gain->atMs : ImpactMs;
  }
  return order && order->type == CupOrderType::Strike ? StrikeMs : MovesEndMs;
}

}  // namespace Vusk::UI
