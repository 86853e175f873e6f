/*
 * Checks single orders and plays two of them against each other. ResolveRound works on copies of
 * the fighters: both sides first prepare, then the strikes are dealt, and each step adds timed
 * events to the round through Tell. NumberEvents finally puts the events in playing order and
 * gives them ids. Orders are taken as legal there, so a player's order must go through
 * CheckedOrder beforehand.
 */
#include "server/cups/combat.hpp"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "base/lists.hpp"
#include "server/cups/cup_rules.hpp"
#include "server/http/refusal.hpp"

namespace Vusk::Server::Cups {
namespace {

using Networking::CupRound;
using Networking::CupRoundEvent;
namespace OrderType = Networking::CupOrderType;
namespace EventType = Networking::CupEventType;

// The game's replay changes the lanes, the energy and the health that it shows at these same moments.
constexpr int MoveAtMs = 0;
// These moments also order the events, since NumberEvents sorts by them: a changed one must still
// fit the sequence of cause and effect.
constexpr int PrepareAtMs = 400;
constexpr int StrikeAtMs = 900;
constexpr int ImpactAtMs = 1500;
constexpr int RechargeAtMs = 1800;

// Lanes off the field are left out: around lane 0, a least distance of 1 gives just lane 1, and 0
// gives lanes 0 and 1.
std::vector<int> LanesAround(int centre, int leastDistance) {
  std::vector<int> lanes;
  for (int lane = 0; lane < Lanes; ++lane) {
    if (const int distance = std::abs(lane - centre); distance >= leastDistance && distance <= 1) {
      lanes.push_back(lane);
    }
  }
  return lanes;
}

/// The energy that there was room for.
int Recharge(Fighter& fighter, int energy) {
  // One short of MaxEnergy, a gain of 2 is cut to 1; at the maximum it is 0.
  const int gained = std::min(energy, MaxEnergy - fighter.energy);
  fighter.energy += gained;
  return gained;
}

void Tell(CupRound& round, const char* type, const Fighter& actor, int atMs, CupRoundEvent details = {}) {
  details.type = type;
  details.actorId = actor.id;
  details.atMs = atMs;
  round.events.push_back(std::move(details));
}

/// What a fighter does before any strike lands.
void Prepare(CupRound& round, Fighter& fighter, const Order& order) {
  if (order.type == OrderType::Move) {
    // Told before the lane changes, as the event needs the lane that is being left.
    Tell(round, EventType::Move, fighter, MoveAtMs,
         {.lane = order.lane, .fromLane = fighter.lane, .toLane = order.lane});
    fighter.lane = order.lane;
  } else if (order.type == OrderType::Focus) {
    Tell(round, EventType::Focus, fighter, PrepareAtMs,
         {.lane = fighter.lane, .amount = Recharge(fighter, FocusEnergy)});
  } else if (order.type == OrderType::Shield) {
    // The amount is what the shield can hold, not what it will stop; Absorb tells that if a strike
    // hits.
    Tell(round, EventType::Shield, fighter, PrepareAtMs, {.lane = fighter.lane, .amount = ShieldAbsorbMax});
  }
}

/// The damage that gets through.
int Absorb(CupRound& round, Fighter& defender, int damage) {
  // Reached only when a strike hits the defender's lane, so a shield that nothing hits brings no
  // energy.
  const int absorbed = std::min(damage, ShieldAbsorbMax);
  Tell(round, EventType::ShieldAbsorb, defender, ImpactAtMs, {.lane = defender.lane, .amount = absorbed});
  if (const int gained = Recharge(defender, ShieldEnergyOnAbsorb); gained > 0) {
    Tell(round, EventType::EnergyGain, defender, RechargeAtMs, {.lane = defender.lane, .amount = gained});
  }
  return damage - absorbed;
}

void Strike(CupRound& round, Fighter& attacker, const Order& order, Fighter& defender, bool shielded) {
  CupRoundEvent blow{.targetId = defender.id, .lane = order.lane, .power = order.power};
  // Spent whether or not the strike hits.
  attacker.energy -= order.power;
  Tell(round, EventType::Strike, attacker, StrikeAtMs, blow);
  // Both fighters have moved by now. A foe who goes from lane 1 to 2 escapes a strike at 1 and
  // runs into one at 2.
  if (defender.lane != order.lane) {
    Tell(round, EventType::Miss, attacker, ImpactAtMs, blow);
    return;
  }
  const int damage = order.power * DamagePerEnergy;
  // Capped at the health left, so that it cannot drop below zero: with 3 left, a blow of 5 counts
  // as 3.
  blow.amount = std::min(defender.hp, shielded ? Absorb(round, defender, damage) : damage);
  if (blow.amount > 0) {
    defender.hp -= blow.amount;
    round.damage.push_back({.id = defender.id, .amount = blow.amount});
    Tell(round, EventType::Damage, attacker, ImpactAtMs, blow);
  }
}

void NumberEvents(CupRound& round) {
  // Stable, so events of the same moment keep the order in which they were told. Numbering comes
  // after, so the ids follow the replay.
  std::ranges::stable_sort(round.events, {}, &CupRoundEvent::atMs);
  int number = 0;
  for (CupRoundEvent& event : round.events) {
    event.id = fmt::format("{}-e{}", round.id, ++number);
  }
}

Refusal IllegalOrder(const std::string& message) {
  return {Status::Unprocessable, "order_illegal", message};
}

}  // namespace

Fighter FreshFighter(const std::string& id) {
  return {.id = id, .hp = MaxHp, .energy = StartEnergy, .lane = StartLane, .initialHp = MaxHp, .maxHp = MaxHp};
}

std::vector<int> MoveLanes(const Fighter& fighter) {
  return LanesAround(fighter.lane, 1);
}

std::vector<int> StrikeLanes(const Fighter& foe) {
  return LanesAround(foe.lane, 0);
}

Order CheckedOrder(const Order& wanted, const Fighter& fighter, const Fighter& foe) {
  // The wanted round is not copied; SealOrder sets it.
  Order order{.id = fighter.id, .type = wanted.type, .lane = fighter.lane};
  if (wanted.type == OrderType::Strike) {
    if (wanted.power < 1 || wanted.power > fighter.energy) {
      throw IllegalOrder("Не хватает энергии для такого удара.");
    }
    // The foe's lane and its neighbours are all the places where it can stand after its own order.
    if (!Contains(StrikeLanes(foe), wanted.lane)) {
      throw IllegalOrder("Эта полоса недоступна для удара.");
    }
    order.power = wanted.power;
    order.lane = wanted.lane;
  } else if (wanted.type == OrderType::Move) {
    if (!Contains(MoveLanes(fighter), wanted.lane)) {
      throw IllegalOrder("Манёвр только на соседнюю полосу.");
    }
    order.lane = wanted.lane;
  } else if (!IsOneOf(wanted.type, {OrderType::Shield, OrderType::Focus})) {
    throw InvalidRequest();
  }
  return order;
}

// Focus is legal in any position; at full energy it simply gains nothing.
Order IdleOrder(const Fighter& fighter) {
  return {.id = fighter.id, .type = OrderType::Focus, .lane = fighter.lane};
}

CupRound ResolveRound(const std::string& roundId, const std::array<Fighter, 2>& fighters,
                      const std::array<Order, 2>& orders) {
  CupRound round{.id = roundId, .beforeFighters = {fighters[0], fighters[1]}, .orders = {orders[0], orders[1]}};
  std::array<Fighter, 2> after = fighters;
  // Both must be done before the first strike, or side 0 would strike at a foe that has yet to
  // move.
  for (const std::size_t side : {0U, 1U}) {
    Prepare(round, after[side], orders[side]);
  }
  // A fighter felled in this round still strikes: the blows are simultaneous.
  for (const std::size_t side : {0U, 1U}) {
    if (orders[side].type == OrderType::Strike) {
      Strike(round, after[side], orders[side], after[1 - side], orders[1 - side].type == OrderType::Shield);
    }
  }
  round.afterFighters = {after[0], after[1]};
  NumberEvents(round);
  return round;
}

}  // namespace Vusk::Server::Cups
