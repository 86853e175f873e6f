/*
 * Keeps the bidders sorted by total bid, seats the first of them and records whom each spectator
 * backs. PlaceBid works only during registration, and Support only between the close of the bids
 * and the first bout; CloseSupport then fills the gaps. Cutoff and CloseSupport find seats by
 * index, so they rely on the order that Rank keeps.
 */
#include "server/cups/bidding.hpp"

#include <algorithm>
#include <span>
#include <utility>

#include <fmt/format.h>

#include "base/lists.hpp"
#include "server/cups/cup_rules.hpp"
#include "server/cups/draw.hpp"
#include "server/http/refusal.hpp"

namespace Vusk::Server::Cups {
namespace {

namespace CupStatus = Networking::CupStatus;
namespace Source = Networking::CupSupportSource;

/// Behind every sum that is as high, since those were all confirmed earlier.
void Rank(std::vector<Entrant>& entrants, Entrant bidder) {
  // With sums of 50, 30, 30 and 20, a new 30 lands just before the 20. If no sum is lower, the
  // bidder goes last.
  const auto place = std::ranges::find_if(entrants, [&](const Entrant& other) { return other.bid < bidder.bid; });
  entrants.insert(place, std::move(bidder));
  // Seats are dealt again from the top, so one insertion can turn the last seated bidder into a
  // spectator.
  int rank = 0;
  for (Entrant& entrant : entrants) {
    entrant.seated = ++rank <= Seats;
  }
}

void Back(Entrant& spectator, const Entrant& favourite, const char* source, std::int64_t at) {
  spectator.supportId = favourite.id;
  spectator.supportSource = source;
  spectator.supportAssignedAt = at;
}

}  // namespace

bool PlaceBid(Cup& cup, const Entrant& newcomer, std::int64_t amount) {
  if (cup.status != CupStatus::Registration) {
    throw Refusal(Status::Conflict, Networking::CupBidBlock::RegistrationClosed, "Приём ставок уже завершён.");
  }
  if (amount < MinimumTopUp) {
    throw Refusal(Status::Unprocessable, "bid_too_small", "Введи сумму от 1 до доступного баланса.");
  }
  const Entrant* known = FindBy(cup.entrants, &Entrant::accountId, newcomer.accountId);
  const bool first = known == nullptr;
  if (first && amount < MinimumFirstBid) {
    throw Refusal(Status::Unprocessable, "bid_too_small", fmt::format("Первая ставка — от {} монет.", MinimumFirstBid));
  }
  // A copy, because `known` points into the list that the next lines erase from and insert into.
  Entrant bidder = first ? newcomer : *known;
  bidder.bid += amount;
  std::erase_if(cup.entrants, [&](const Entrant& entrant) { return entrant.id == bidder.id; });
  Rank(cup.entrants, std::move(bidder));
  return first;
}

std::int64_t Cutoff(const Cup& cup) {
  // An equal sum would rank behind, hence one more: if the last seat is held with 40, it takes 41.
  // The count is tested first, which keeps the index in range.
  const bool full = Count(cup.entrants) >= Seats && !cup.entrants[Seats - 1].IsBot();
  return full ? cup.entrants[Seats - 1].bid + 1 : MinimumFirstBid;
}

bool SupportIsOpen(const Cup& cup) {
  return cup.status == CupStatus::StageWait && cup.stage == 0;
}

void Support(Cup& cup, const std::string& accountId, const std::string& favouriteId, std::int64_t now) {
  Entrant& spectator = cup.RequireBidder(accountId);
  if (!SupportIsOpen(cup)) {
    throw Refusal(Status::Conflict, "support_closed", "Выбрать чемпиона можно после отбора и до первого боя.");
  }
  if (spectator.seated) {
    throw Refusal(Status::Forbidden, "not_spectator", "Чемпиона выбирают только зрители.");
  }
  const Entrant* favourite = FindBy(cup.entrants, &Entrant::id, favouriteId);
  if (favourite == nullptr || !favourite->seated) {
    throw Refusal(Status::NotFound, "participant_unknown", "Такого участника нет в составе.");
  }
  Back(spectator, *favourite, Source::Manual, now);
}

void CloseSupport(Cup& cup, std::int64_t at) {
  SeededRandom random = DrawFor(cup.secret, "support");
  // Needs at least Seats entrants, which SeatBots has ensured by now.
  const std::span seated(cup.entrants.data(), Seats);
  for (Entrant& entrant : cup.entrants) {
    // A seated entrant's hope is their own id, so this finds just the spectators without a choice.
    if (entrant.Hope().empty()) {
      Back(entrant, Pick(seated, random), Source::Automatic, at);
    }
  }
}

}  // namespace Vusk::Server::Cups
