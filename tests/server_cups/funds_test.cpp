/*
 * Runs a table of cups through ShareFunds and compares each entrant's payout and both carried
 * remainders with exact amounts. Every cup seats ann, bob and a bot, and the bids of the first two
 * make a champion fund of 900 + 700 = 1600 before carryIn. Spectators' bids form a second fund,
 * shared among the champion's backers or carried on when there are none.
 */
#include "server/cups/funds.hpp"

#include <gtest/gtest.h>

namespace Vusk::Server::Cups {
namespace {

using Coins = std::vector<std::int64_t>;

struct Backing {
  std::int64_t bid;
  const char* favourite;
};

// In the rounding case 1002 coins are split over bids of 1000: 601.2, 200.4 and 200.4 round down
// to 601, 200 and 200, and the coin left over goes to the first of the tied fractions. In the last
// case 2'000'000'000 * 33'000'000'000 overflows a signed 64-bit product.
TEST(Funds, EveryCoinIsPaidOrCarriedInItsOwnFund) {
  const struct {
    const char* name;
    const char* champion;
    Networking::CupFunds carryIn;
    std::vector<Backing> spectators;
    /// Of ann, bob, the bot and the spectators.
    Coins payouts;
    // The champion fund comes first, then the spectator fund, as in carryIn.
    Coins carryOut;
  } cases[] = {
      {"a player takes the whole fund", "bob", {70, 9}, {}, {0, 1670, 0}, {0, 9}},
      {"a bot takes nothing", "bot", {70, 9}, {{500, "ann"}}, {0, 0, 0, 0}, {1670, 509}},
      {"a bot's backers are paid", "bot", {0, 9}, {{500, "bot"}, {500, "ann"}}, {0, 0, 0, 1009, 0}, {1600, 0}},
      {"by their bids", "ann", {}, {{600, "ann"}, {500, "bob"}, {400, "ann"}}, {1600, 0, 0, 900, 0, 600}, {0, 0}},
      {"the largest fraction is rounded up",
       "ann",
       {0, 2},
       {{600, "ann"}, {200, "ann"}, {200, "ann"}},
       {1600, 0, 0, 601, 201, 200},
       {0, 0}},
      {"beyond 64 bits",
       "ann",
       {0, 30'000'000'000},
       {{2'000'000'000, "ann"}, {1'000'000'000, "ann"}},
       {1600, 0, 0, 22'000'000'000, 11'000'000'000},
       {0, 0}},
  };
  for (const auto& [name, champion, carryIn, spectators, payouts, carryOut] : cases) {
    Cup cup{.championId = champion,
            .carryIn = carryIn,
            .entrants = {{.id = "ann", .bid = 900, .seated = true},
                         {.id = "bob", .bid = 700, .seated = true},
                         {.id = "bot", .temper = Temper{}, .seated = true}}};
    for (const auto& [bid, favourite] : spectators) {
      cup.entrants.push_back({.bid = bid, .supportId = favourite});
    }
    ShareFunds(cup);
    Coins paid;
    for (const Entrant& entrant : cup.entrants) {
      paid.push_back(entrant.payout);
    }
    EXPECT_EQ(paid, payouts) << name;
    EXPECT_EQ((Coins{cup.carryOut.champion, cup.carryOut.spectator}), carryOut) << name;
  }
}

}  // namespace
}  // namespace Vusk::Server::Cups
