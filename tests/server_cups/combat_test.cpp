/*
 * Tests the rules of a single round as plain functions. ResolveRound turns two fighters and their
 * orders into new fighters and a timed list of events, CheckedOrder throws on an order that breaks
 * the rules, and BotOrder has to stay within them. Fighters and events are written out as short
 * strings, so a failed case shows the whole round at a glance.
 */
#include "server/cups/combat.hpp"

#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "server/cups/bots.hpp"
#include "server/http/refusal.hpp"

namespace Vusk::Server::Cups {
namespace {

Order Strike(int power, int lane) {
  return {.type = "strike", .power = power, .lane = lane};
}
Order Move(int lane) {
  return {.type = "move", .lane = lane};
}
const Order Shield{.type = "shield"};
const Order Focus{.type = "focus"};

/// "hp/energy/lane" of both.
std::string Standing(const std::vector<Fighter>& fighters) {
  const auto of = [](const Fighter& fighter) {
    return fmt::format("{}/{}/{}", fighter.hp, fighter.energy, fighter.lane);
  };
  return of(fighters.at(0)) + " " + of(fighters.at(1));
}

/// "time actor type>target amount" of each event.
std::string Story(const Networking::CupRound& round) {
  std::vector<std::string> lines;
  for (const auto& event : round.events) {
    lines.push_back(fmt::format("{} {} {}{}{}", event.atMs, event.actorId, event.type,
                                event.targetId.empty() ? "" : ">" + event.targetId,
                                event.amount == 0 ? "" : " " + std::to_string(event.amount)));
  }
  return fmt::format("{}", fmt::join(lines, ", "));
}

TEST(Combat, OrdersResolveAtOnceAndTellTheirStory) {
  // Each point of power costs one energy and deals 30, and a shield takes off 30: power 3 into a
  // shield deals 90 - 30 = 60. A shield that absorbs a hit also gains one energy, unless it
  // already has 3. Moves come before strikes, so a fighter can dodge a strike or step into one.
  // Damage stops at the health that is left, and both can fall in one round, since a strike is not
  // cancelled by the other.
  const struct {
    int hp, energy;
    Order a, b;
    const char* after;
    const char* story;
  } cases[] = {
      {150, 2, Strike(2, 1), Focus, "150/0/1 90/3/1", "400 b focus 1, 900 a strike>b, 1500 a damage>b 60"},
      {150, 3, Focus, Shield, "150/3/1 150/3/1", "400 a focus, 400 b shield 30"},
      {150, 1, Strike(1, 1), Shield, "150/0/1 150/2/1",
       "400 b shield 30, 900 a strike>b, 1500 b shield_absorb 30, 1800 b energy_gain 1"},
      {150, 3, Shield, Strike(3, 1), "90/3/1 150/0/1",
       "400 a shield 30, 900 b strike>a, 1500 a shield_absorb 30, 1500 b damage>a 60"},
      {150, 1, Strike(1, 0), Shield, "150/0/1 150/1/1", "400 b shield 30, 900 a strike>b, 1500 a miss>b"},
      {150, 2, Strike(2, 1), Move(2), "150/0/1 150/2/2", "0 b move, 900 a strike>b, 1500 a miss>b"},
      {150, 1, Move(0), Strike(1, 0), "120/1/0 150/0/1", "0 a move, 900 b strike>a, 1500 b damage>a 30"},
      {30, 3, Strike(3, 1), Strike(1, 1), "0/0/1 0/2/1",
       "900 a strike>b, 900 b strike>a, 1500 a damage>b 30, 1500 b damage>a 30"},
  };
  for (const auto& [hp, energy, a, b, after, story] : cases) {
    // Both start in lane 1 with equal health and energy, so what differs afterwards comes from the
    // orders.
    const auto round = ResolveRound("r", {Fighter{"a", hp, energy, 1}, Fighter{"b", hp, energy, 1}}, {a, b});
    EXPECT_EQ(Standing(round.beforeFighters), fmt::format("{0}/{1}/1 {0}/{1}/1", hp, energy));
    EXPECT_EQ(Standing(round.afterFighters), after) << story;
    EXPECT_EQ(Story(round), story);
  }
}

// Only a Refusal means an illegal order. Another exception passes through and fails the test.
bool IsLegal(const Order& order, const Fighter& fighter, const Fighter& foe) {
  try {
    CheckedOrder(order, fighter, foe);
    return true;
  } catch (const Refusal&) {
    return false;
  }
}

TEST(Combat, AnOrderMustBeWithinReach) {
  // A strike must aim at one of the lanes 0 to 2, at most one away from the foe, wherever the
  // striker stands: from lane 2 it may hit lane 0 when the foe is in 1, but not lane 2 when the
  // foe is in 0. Its power goes from 1 to the energy held, here 2. A move goes exactly one lane. A
  // shield ignores power and lane, so 3 and 9 are accepted.
  const struct {
    Order order;
    int ownLane, foeLane;
    bool legal;
  } cases[] = {
      {Strike(2, 0), 2, 1, true},
      {Strike(1, 1), 0, 0, true},
      {Strike(1, 2), 2, 0, false},
      {Strike(3, 1), 1, 1, false},
      {Strike(0, 1), 1, 1, false},
      {Strike(-1, 1), 1, 1, false},
      {Strike(1, 3), 1, 2, false},
      {Move(2), 1, 1, true},
      {Move(1), 1, 1, false},
      {Move(2), 0, 1, false},
      {Move(-1), 0, 1, false},
      {{.type = "dance"}, 1, 1, false},
      {{.type = "shield", .power = 3, .lane = 9}, 1, 1, true},
  };
  for (const auto& [order, ownLane, foeLane, legal] : cases) {
    EXPECT_EQ(IsLegal(order, {"a", 150, 2, ownLane}, {"b", 150, 2, foeLane}), legal)
        << order.type << " " << order.power << " at " << order.lane;
  }
}

TEST(Bots, GiveOnlyLegalOrdersWithAPointAndUseThemAll) {
  // The fixed seed keeps the bots and their positions the same in each run.
  SeededRandom random(1);
  for (const Bot& bot : DrawBots(16, random)) {
    std::set<std::string> used;
    for (int i = 0; i < 300; ++i) {
      const Fighter own{"a", 30 * random.Between(1, 5), random.Between(0, 3), random.Between(0, 2)};
      const Fighter foe{"b", 30 * random.Between(1, 5), random.Between(0, 3), random.Between(0, 2)};
      const Order order = BotOrder(bot.temper, own, foe, i % 2 == 0, random);
      ASSERT_TRUE(IsLegal(order, own, foe)) << order.type;
      // Energy stops at 3, so focus would add nothing there. A foe without energy cannot strike,
      // so a shield or a dodge would be wasted.
      ASSERT_FALSE(order.type == "focus" && own.energy == 3);
      ASSERT_FALSE((order.type == "shield" || order.type == "move") && foe.energy == 0);
      used.insert(order.type);
    }
    // The set is kept per bot: each must have struck, shielded, moved and focused within its own
    // 300 orders.
    EXPECT_EQ(used.size(), 4U) << bot.name;
  }
}

}  // namespace
}  // namespace Vusk::Server::Cups
