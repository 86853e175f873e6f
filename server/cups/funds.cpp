#include "server/cups/funds.hpp"

#include <algorithm>
#include <functional>

namespace Vusk::Server::Cups {
namespace {

/// Pays the fund out in proportion to the bids; the coins that rounding down leaves go to the largest fractions, the
/// higher-ranked bidder first. Gives what nobody could claim.
std::int64_t Divide(std::int64_t fund, const std::vector<Entrant*>& winners) {
  std::int64_t weight = 0;
  for (const Entrant* winner : winners) {
    weight += winner->bid;
  }
  if (weight == 0) {
    return fund;
  }
  // A fund times a bid does not fit in 64 bits.
  const auto scaled = [fund](const Entrant* winner) { return static_cast<__int128_t>(fund) * winner->bid; };
  std::int64_t left = fund;
  for (Entrant* winner : winners) {
    winner->payout = static_cast<std::int64_t>(scaled(winner) / weight);
    left -= winner->payout;
  }
  std::vector<Entrant*> byFraction = winners;
  std::ranges::stable_sort(byFraction, std::greater{}, [&](const Entrant* winner) { return scaled(winner) % weight; });
  std::for_each_n(byFraction.begin(), left, [](Entrant* winner) { ++winner->payout; });
  return 0;
}

}  // namespace

Networking::CupFunds FundsOf(const Cup& cup) {
  Networking::CupFunds funds = cup.carryIn;
  for (const Entrant& entrant : cup.entrants) {
    (entrant.seated ? funds.champion : funds.spectator) += entrant.bid;
  }
  return funds;
}

void ShareFunds(Cup& cup) {
  std::vector<Entrant*> champion;
  std::vector<Entrant*> backers;
  for (Entrant& entrant : cup.entrants) {
    if (!entrant.IsBot() && entrant.Hope() == cup.championId) {
      (entrant.seated ? champion : backers).push_back(&entrant);
    }
  }
  const Networking::CupFunds funds = FundsOf(cup);
  cup.carryOut = {.champion = Divide(funds.champion, champion), .spectator = Divide(funds.spectator, backers)};
}

}  // namespace Vusk::Server::Cups
