/*
 * Pairs players through a table with one row per searching account. Join does the matching itself:
 * a newcomer takes a suitable waiting opponent or is left waiting, and the one who waited learns
 * of the room at the next poll. A row without a room_id is waiting and lives by expires_at; once
 * room_id is set, the row lives as long as the match does. Join, Poll and a Cancel that comes too
 * late answer through Report, which also prolongs waiting tickets and counts the asker as online.
 */
#include "server/rooms/matchmaking.hpp"

#include "base/lists.hpp"
#include "server/http/call.hpp"
#include "server/rooms/hall.hpp"
#include "server/rooms/online_count.hpp"
#include "server/services.hpp"

namespace Vusk::Server::Rooms {
namespace {

namespace QueueStatus = Networking::QueueStatus;

/// Short, so that nobody is matched with a game that has been closed.
constexpr std::int64_t TicketLifeMs = 20'000;
/// A ticket is prolonged this often at most, so that most polls write nothing.
constexpr std::int64_t RenewalMs = 5'000;

std::string ReceiptOwner(const std::string& accountId) {
  return "search:" + accountId;
}

/// Joining and cancelling spend the same receipt, so a join that its own cancellation overtook starts nothing.
Command UseOfTicket(const Account& account, const std::string& ticket) {
  return {ReceiptOwner(account.id), ticket, "search"};
}

}  // namespace

Matchmaking::Matchmaking(Services& shared, Hall& rooms, OnlineCount& onlineCount)
    : services(shared), hall(rooms), online(onlineCount) {
  // UNIQUE on account_id holds an account to one search. A new row gets a serial above those
  // present, which gives the order of the queue. The index lets SQLite find the searches of a
  // deleted room for the cascade.
  services.database.Migrate("matchmaking", {R"(
    CREATE TABLE searches (
      serial INTEGER PRIMARY KEY,
      account_id TEXT NOT NULL UNIQUE REFERENCES accounts ON DELETE CASCADE,
      ticket TEXT NOT NULL,
      duel_type TEXT NOT NULL,
      ranked INTEGER NOT NULL,
      expires_at INTEGER NOT NULL,
      room_id TEXT REFERENCES rooms ON DELETE CASCADE
    ) STRICT;
    CREATE INDEX searches_by_room ON searches (room_id))"});
}

Reply Matchmaking::Join(const Call& call) {
  const Account account = services.accounts.Require(call);
  const auto body = call.Body<Networking::QueueJoinCommand>();
  // An empty duel type means co-op in Terms, and so is refused here along with unknown ones.
  if (!IsOneOf(body.duelType, {DuelType::Classic, DuelType::Race})) {
    throw InvalidRequest();
  }
  const Terms terms{.duelType = body.duelType, .ranked = body.ranked};
  RequireFee(terms, body.entryFee);
  // If the account already has a live search for the same terms, that one stays, with its own
  // ticket. Report then returns the earlier ticket, which is the one that Cancel will accept.
  services.receipts.Once(UseOfTicket(account, body.requestId), [&] {
    const auto earlier = SearchOf(account.id);
    if (!earlier) {
      Begin(account, body.requestId, terms);
    } else if (earlier->terms != terms) {
      throw Refusal(Status::Conflict, "search_active", "В другом режиме уже открыт поиск или матч.");
    }
  });
  return Ok(Report(account, call));
}

Reply Matchmaking::Poll(const Call& call) {
  return Ok(Report(services.accounts.Require(call), call));
}

Reply Matchmaking::Cancel(const Call& call) {
  const Account account = services.accounts.Require(call);
  const std::string ticket = call.Body<Networking::QueueCommand>().requestId;
  // The receipt is spent even when there is no search yet, because the join may still be on its
  // way.
  services.receipts.Once(UseOfTicket(account, ticket), [] {});
  // The ticket must be the present one, so a late cancellation of an old search leaves a newer one
  // alone. A search that already has a room is not dropped, since an opponent sits there: the
  // reply is a conflict that carries the match.
  if (const auto search = SearchOf(account.id); search && search->ticket == ticket) {
    if (search->place) {
      return {Status::Conflict, ToJson(Report(account, call))};
    }
    Drop(account.id);
  }
  return Ok(Networking::MatchEnvelope{.matchmaking = {{.status = QueueStatus::Idle}}, .cancelled = true});
}

void Matchmaking::ReleaseAccount(const std::string& accountId) {
  // The search row is not touched here; it goes with the account's own row through the cascade.
  services.receipts.Forget(ReceiptOwner(accountId));
}

std::optional<Matchmaking::Search> Matchmaking::SearchOf(const std::string& accountId) const {
  const auto row = services.database.Row<std::string, std::string, bool, std::int64_t, std::string>(
      "SELECT ticket, duel_type, ranked, expires_at, room_id FROM searches WHERE account_id = ?", accountId);
  if (!row) {
    return std::nullopt;
  }
  const auto& [ticket, duelType, ranked, expiresAt, roomId] = *row;
  const Search search{.ticket = ticket,
                      .terms = {.duelType = duelType, .ranked = ranked},
                      .expiresAt = expiresAt,
                      .place = hall.PlaceOf(roomId, accountId)};
  // A matched search ignores expires_at and depends on the room instead. A row found dead is not
  // deleted here: Begin drops it on the next join, and FindOpponent clears waiting rows that have
  // run out.
  const bool live = roomId.empty() ? expiresAt > services.time.Now() : search.place && !search.place->room.IsOver();
  return live ? std::optional(search) : std::nullopt;
}

void Matchmaking::Begin(const Account& account, const std::string& ticket, const Terms& terms) {
  if (terms.ranked) {
    hall.FreeForRanked(account.id);
  }
  if (!CanPay(account.id, terms)) {
    throw Refusal(Status::Conflict, "insufficient_coins", "Для участия нужно 20 монет.");
  }
  // A dead row may remain from an earlier search, and it would make the INSERT below break the
  // UNIQUE rule.
  Drop(account.id);
  // Searched before the newcomer's own row is inserted, so that nobody can be matched with
  // themselves.
  const auto opponent = FindOpponent(terms);
  services.database.Run(
      "INSERT INTO searches (account_id, ticket, duel_type, ranked, expires_at) VALUES (?, ?, ?, ?, ?)", account.id,
      ticket, terms.duelType, terms.ranked, services.time.Now() + TicketLifeMs);
  if (opponent) {
    Room room = hall.Open(terms, {opponent->name, opponent->id});
    hall.Join(room, {account.name, account.id});
    // Both rows get the room in one statement, which takes the two accounts out of the queue.
    services.database.Run("UPDATE searches SET room_id = ? WHERE account_id IN (?, ?)", room.id, opponent->id,
                          account.id);
  }
}

std::optional<Account> Matchmaking::FindOpponent(const Terms& terms) {
  // The boundary agrees with SearchOf: a ticket that expires exactly now is already dead.
  services.database.Run("DELETE FROM searches WHERE room_id IS NULL AND expires_at <= ?", services.time.Now());
  for (const std::string& accountId : services.database.Values<std::string>(
           "SELECT account_id FROM searches WHERE room_id IS NULL AND duel_type = ? AND ranked = ? ORDER BY serial",
           terms.duelType, terms.ranked)) {
    // Waiting accounts that can no longer play lose their place on the way. With A, B and C in the
    // queue and A short of coins, A is dropped, B is returned and C keeps waiting. A's next poll
    // reports Idle.
    if (CanPay(accountId, terms) && !(terms.ranked && hall.InRankedMatch(accountId))) {
      return services.accounts.Find(accountId);
    }
    Drop(accountId);
  }
  return std::nullopt;
}

bool Matchmaking::CanPay(const std::string& accountId, const Terms& terms) const {
  // This compares and takes nothing. Terms without a fee need a balance of at least 0.
  return services.ledger.Balance(Purse::Player(accountId), Asset::Coins) >= terms.EntryFee();
}

void Matchmaking::Drop(const std::string& accountId) {
  services.database.Run("DELETE FROM searches WHERE account_id = ?", accountId);
}

Networking::MatchEnvelope Matchmaking::Report(const Account& account, const Call& call) {
  Networking::MatchEnvelope envelope{.matchmaking = {{.status = QueueStatus::Idle}},
                                     .online = online.AskAsAccount(account.id)};
  auto search = SearchOf(account.id);
  if (!search) {
    return envelope;
  }
  const std::int64_t renewed = services.time.Now() + TicketLifeMs;
  if (search->place) {
    envelope.token = hall.IssueToken(*search->place, call.bearer);
    // A ticket saved at 0 expires at 20000. A poll at 3000 would gain 3000 and writes nothing; one
    // at 5000 gains 5000 and moves the expiry to 25000. After a poll, a waiting ticket thus has
    // more than 15000 ms left.
    envelope.room = hall.View(*search->place);
  } else if (renewed - search->expiresAt >= RenewalMs) {
    search->expiresAt = renewed;
    services.database.Run("UPDATE searches SET expires_at = ? WHERE account_id = ?", renewed, account.id);
  }
  envelope.matchmaking = {.status = search->place ? QueueStatus::Matched : QueueStatus::Waiting,
                          .ticket = search->ticket,
                          .duelType = search->terms.duelType,
                          .ranked = search->terms.ranked,
                          .expiresAt = search->expiresAt};
  return envelope;
}

}  // namespace Vusk::Server::Rooms
