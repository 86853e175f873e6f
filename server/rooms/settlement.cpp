/*
 * Moves stakes and records results where a room touches its players' accounts. AdmitToRanked pays
 * the fee into an escrow named after the room, and Settle later pays out of that same escrow.
 * Settle's order matters: the payout fills in receivedCoins and the rating fills in ratingDelta,
 * and the history and notices written afterwards read both. These values are set on the Room or
 * Seat passed in; nothing here stores it.
 */
#include "server/rooms/settlement.hpp"

#include <fmt/format.h>

#include "base/lists.hpp"
#include "server/services.hpp"
#include "server/solo/weekly_results.hpp"

namespace Vusk::Server::Rooms {
namespace {

// The purse follows from the room's id alone, so admission and payout reach the same one without
// keeping a reference to it.
Purse EscrowOf(const Room& room) {
  return Purse::Escrow("room:" + room.id);
}

League LeagueOf(const Room& room) {
  return room.terms.IsRace() ? League::Race : League::Duel;
}

// With a winner, only that seat is paid, and the loser's receivedCoins is left as it was. Without
// one, each seat gets its own fee back: with a fee of 50, that is 50 to each.
void PayOut(Services& services, Room& room) {
  const auto pay = [&](Seat& seat, int coins, const char* reason) {
    services.ledger.Transfer(EscrowOf(room), Purse::Player(seat.accountId), Asset::Coins, coins, reason);
    seat.receivedCoins = coins;
  };
  if (room.winner != Nobody) {
    pay(room.seats[room.winner], room.terms.Prize(), "race prize");
    return;
  }
  for (Seat& seat : room.seats) {
    pay(seat, room.terms.EntryFee(), "race refund");
  }
}

// The deltas come back in the order in which the accounts are passed, seat 0 first. The seat's
// rating is left alone, since the views and notices add the delta to it themselves.
void Rate(Services& services, Room& room) {
  const auto winner = room.winner == Nobody ? std::nullopt : std::optional(room.winner);
  const auto deltas =
      services.ratings.RecordGame(LeagueOf(room), {room.seats[0].accountId, room.seats[1].accountId}, winner);
  for (int seat = 0; seat < SeatCount; ++seat) {
    room.seats[seat].ratingDelta = deltas.at(seat);
  }
  // Races are rated here too, so a ranked race that is won also adds to this count.
  if (winner) {
    services.progress.CountDuelWin(room.seats[*winner].accountId);
  }
}

// The wire name goes into the history, the shown one into the notice that the player reads.
struct OutcomeNames {
  const char* wire;
  const char* shown;
};

OutcomeNames OutcomeFor(const Room& room, int seat) {
  if (room.winner == Nobody) {
    return {"draw", "ничья"};
  }
  return room.winner == seat ? OutcomeNames{"win", "победа"} : OutcomeNames{"loss", "поражение"};
}

Networking::PlayerHistoryItem HistoryOf(const Room& room, int seat) {
  // An unranked game has no delta and is recorded with 0.
  return {.sourceId = room.id,
          .mode = room.terms.IsRace() ? "race" : "duel",
          .outcome = OutcomeFor(room, seat).wire,
          .finishedAt = room.finishedAt,
          .coinsBid = room.terms.EntryFee(),
          .coinsReceived = room.seats[seat].receivedCoins,
          .ratingDelta = room.seats[seat].ratingDelta.value_or(0),
          .ranked = room.terms.ranked};
}

/// A player who lost the connection has no other way to learn how the game ended.
Networking::PlayerNotification ResultNotice(const Room& room, int seatIndex) {
  const Seat& seat = room.seats[seatIndex];
  const int delta = seat.ratingDelta.value();
  // The sign is printed for gains too: 1200 with a delta of 12 reads "1212 Elo (+12)", and with
  // -12 "1188 Elo (-12)".
  Networking::PlayerNotification notice{
      .type = Networking::NotificationType::Event,
      .title =
          fmt::format("Рейтинговая {}: {}", room.terms.IsRace() ? "гонка" : "дуэль", OutcomeFor(room, seatIndex).shown),
      .body = delta == 0 ? fmt::format("Рейтинг не изменился: {} Elo.", seat.rating)
                         : fmt::format("Рейтинг: {} Elo ({:+}).", seat.rating + delta, delta)};
  // Coins received without a winner are the player's own fee, so they are mentioned in the text
  // and not shown as a reward.
  if (seat.receivedCoins > 0 && room.winner == Nobody) {
    notice.body += " Взнос возвращён.";
  } else if (seat.receivedCoins > 0) {
    notice.reward = {.kind = "coins", .title = "Монеты", .amount = seat.receivedCoins};
  }
  return notice;
}

void RecordResult(Services& services, const Room& room, int seat) {
  const std::string& accountId = room.seats[seat].accountId;
  // A coop room ends here: it adds to the coop count but leaves no history, quest progress or
  // notice.
  if (room.terms.IsCoop()) {
    services.progress.CountCoopWin(accountId);
    return;
  }
  services.history.Add(accountId, HistoryOf(room, seat));
  // A race that ended for another reason, before being completed, does not count towards the
  // quest.
  if (room.terms.IsRace() && room.finishReason == FinishReason::Completed) {
    services.quests.CountHumanRace(accountId);
  }
  if (room.terms.ranked) {
    services.inbox.Send(accountId, "room-result:" + room.id, ResultNotice(room, seat));
  }
}

}  // namespace

// The seat is passed apart from the room, of which only the id and the terms are used, so it need
// not be among the room's seats yet.
void AdmitToRanked(Services& services, const Room& room, Seat& seat) {
  if (const int fee = room.terms.EntryFee(); fee > 0) {
    services.ledger.Transfer(Purse::Player(seat.accountId), EscrowOf(room), Asset::Coins, fee, "race stake");
  }
  seat.rating = services.ratings.Of(seat.accountId, LeagueOf(room)).value;
}

// Call it only after a field has been solved, since it reads the last one. Seat 0's track serves
// for both players, and guests are passed over. Weekly fields count from 1, so level index 0 is
// recorded as 1.
void RecordWeeklyField(Services& services, const Room& room) {
  const Networking::RoomAlbumEntry& field = room.TrackOf(0).solved.back();
  for (const Seat& seat : room.seats) {
    if (!seat.accountId.empty()) {
      RecordWeeklyResult(services, seat.accountId,
                         {.week = room.eventId, .index = field.levelIndex + 1, .moves = field.moves, .par = field.par},
                         TokenSource::Team);
    }
  }
}

// The flag is set but not tested here, so the caller must see to it that a room is settled only
// once.
void Settle(Services& services, Room& room) {
  room.settled = true;
  if (room.terms.EntryFee() > 0) {
    PayOut(services, room);
  }
  // Comes after the payout, so a room that was called off still pays out its stakes, but leaves no
  // ratings or records.
  if (room.WasCalledOff()) {
    return;
  }
  if (room.terms.ranked) {
    Rate(services, room);
  }
  for (int seat = 0; seat < Count(room.seats); ++seat) {
    if (!room.seats[seat].accountId.empty()) {
      RecordResult(services, room, seat);
    }
  }
}

}  // namespace Vusk::Server::Rooms
