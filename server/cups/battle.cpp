/*
 * Drives one bout as a clocked state machine: orders are sealed, Reveal plays them, and CloseRound
 * opens another round, starts the tie break or awards the win. AdvanceBout picks the step from the
 * status and the phase, and DueAt tells when it falls. Steps take their time from the moments
 * stored in the match, not from the clock, so a late call yields the same times as a punctual one.
 */
#include "server/cups/battle.hpp"

#include <utility>

#include <fmt/format.h>

#include "server/cups/cup_rules.hpp"
#include "server/cups/draw.hpp"
#include "server/cups/tie_break.hpp"
#include "server/http/refusal.hpp"

namespace Vusk::Server::Cups {
namespace {

using Networking::CupMatch;
namespace MatchStatus = Networking::CupMatchStatus;
namespace Phase = Networking::CupPhase;

void OpenRound(CupMatch& match, std::int64_t at) {
  ++match.round;
  match.phase = Phase::Orders;
  match.roundEndsAt = at + RoundMs;
  match.resolutionEndsAt = 0;
}

// Takes the sealed order out of the corner, so the next round starts with none; a player who
// sealed nothing idles. A bot's order is drawn here from the bout's secret, keyed by round and
// side, and replaces the idle one.
Order TakeOrder(Bout& bout, std::size_t side) {
  const CupMatch& match = bout.match;
  const Fighter& fighter = match.fighters[side];
  Corner& corner = bout.corners[side];
  Order order = std::exchange(corner.sealedOrder, std::nullopt).value_or(IdleOrder(fighter));
  if (corner.temper) {
    // Still the previous round here: Reveal replaces lastRound only after both orders are taken.
    const bool foeMoved = match.lastRound && match.lastRound->orders[1 - side].type == Networking::CupOrderType::Move;
    SeededRandom random = DrawFor(bout.secret, fmt::format("order {} {}", match.round, side));
    order = BotOrder(*corner.temper, fighter, match.fighters[1 - side], foeMoved, random);
  }
  order.round = match.round;
  return order;
}

/// The match stays in its round, and "fighting", until the reveal is over: the game replays it only then.
void Reveal(Bout& bout) {
  CupMatch& match = bout.match;
  auto round = ResolveRound(fmt::format("{}-r{}", match.id, match.round), {match.fighters[0], match.fighters[1]},
                            {TakeOrder(bout, 0), TakeOrder(bout, 1)});
  match.phase = Phase::Resolution;
  match.resolutionEndsAt = match.roundEndsAt + ResolutionMs;
  match.fighters = round.afterFighters;
  round.matchId = match.id;
  round.round = match.round;
  round.at = match.roundEndsAt;
  round.resolutionEndsAt = match.resolutionEndsAt;
  match.lastRound = std::move(round);
}

void CloseRound(Bout& bout) {
  CupMatch& match = bout.match;
  const std::int64_t at = match.resolutionEndsAt;
  const int first = match.fighters[0].hp;
  const int second = match.fighters[1].hp;
  // If both fall, or are level after the last round, the tie break decides. At 0 and 4 side 1 wins
  // at once; at 3 and 4 only once MaxRounds is reached.
  if (first > 0 && second > 0 && match.round < MaxRounds) {
    OpenRound(match, at);
  } else if (first == second) {
    StartTieBreak(bout, at);
  } else {
    bout.Award(first > second ? 0 : 1, at);
  }
}

}  // namespace

void StartBattle(Bout& bout, std::int64_t at) {
  bout.match.status = MatchStatus::Fighting;
  OpenRound(bout.match, at);
}

bool TakesOrderFrom(const Bout& bout, std::size_t side) {
  return bout.match.phase == Phase::Orders && !bout.corners[side].sealedOrder;
}

void SealOrder(Bout& bout, std::size_t side, const Order& order) {
  const CupMatch& match = bout.match;
  // Looks at the phase, not the clock, so the bout must first be advanced to the present. The
  // round number turns away an order meant for an earlier round.
  if (match.phase != Phase::Orders || order.round != match.round) {
    throw Refusal(Status::Conflict, "round_closed", "Приказы на этот раунд не принимаются.");
  }
  if (!TakesOrderFrom(bout, side)) {
    throw Refusal(Status::Conflict, "order_sealed", "Приказ на этот раунд уже принят.");
  }
  // Throws before anything is stored, so after an illegal order the side can still send another.
  Order checked = CheckedOrder(order, match.fighters[side], match.fighters[1 - side]);
  checked.round = match.round;
  bout.corners[side].sealedOrder = std::move(checked);
}

std::int64_t DueAt(const Bout& bout) {
  const CupMatch& match = bout.match;
  if (match.status == MatchStatus::TieBreak) {
    return TieBreakDueAt(bout);
  }
  return match.phase == Phase::Resolution ? match.resolutionEndsAt : match.roundEndsAt;
}

void AdvanceBout(Bout& bout, std::int64_t now) {
  while (!bout.IsFinished() && DueAt(bout) <= now) {
    if (bout.match.status == MatchStatus::TieBreak) {
      StepTieBreak(bout);
    } else if (bout.match.phase == Phase::Resolution) {
      CloseRound(bout);
    } else {
      Reveal(bout);
    }
  }
}

}  // namespace Vusk::Server::Cups
