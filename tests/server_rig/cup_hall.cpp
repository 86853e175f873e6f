/*
 * Plays a cup through the server's routes and steps around them only to change a stored bout.
 * Commands look up the player's current cup before they post, so the cup id, match, round and
 * revision are taken from what the server shows at that moment. Match, Self and what builds on
 * them throw when the view has no entry for the player. The two short cuts share EditBout, which
 * loads the latest cup, changes one bout and stores the whole cup again in a single Transact call.
 */
#include "tests/server_rig/cup_hall.hpp"

#include "base/lists.hpp"
#include "server/cups/cup_rules.hpp"
#include "server/cups/cup_store.hpp"
#include "server/cups/tie_break.hpp"
#include "server/services.hpp"
#include "tests/server_rig/taps.hpp"

namespace Vusk::Testing {

using Networking::CupEnvelope;
using Networking::CupMatch;
using Server::Cups::Bout;

TestPlayer CupHall::Enter(const std::string& username, int bid) {
  TestPlayer player = server.Register(username);
  server.Grant(username, bid, Server::Cups::EntryFeeHints);
  if (IsOneOf(View(player).status, {"finished", "cancelled"})) {
    // The reply is read only so that a refusal throws here. Send looks the cup up again, so the
    // bid goes to whichever cup the player is shown after this request.
    Read<CupEnvelope>(
        server.Post("/api/cups/open", Networking::FeaturedRequest{.requestId = server.NewId()}, player.token));
  }
  Read<CupEnvelope>(Send(player, "bid", {.amount = bid}));
  return player;
}

std::vector<TestPlayer> CupHall::EnterRivals(int count, int bid) {
  std::vector<TestPlayer> rivals;
  // The size before each push gives the number, so a count of 3 enters rival0, rival1 and rival2,
  // and a count of 0 enters nobody. Numbering starts again at 0 on each call.
  while (Count(rivals) < count) {
    rivals.push_back(Enter("rival" + std::to_string(rivals.size()), bid));
  }
  return rivals;
}

CupEnvelope CupHall::Envelope(const TestPlayer& player) {
  return Read<CupEnvelope>(server.Get("/api/cups/current", player.token));
}

CupMatch CupHall::Match(const TestPlayer& player) {
  const Networking::CupSnapshot cup = View(player);
  const CupMatch* match = FindBy(cup.bracket, &CupMatch::id, cup.self.value().matchId);
  if (match == nullptr) {
    throw std::runtime_error(player.username + " has no match");
  }
  return *match;
}

Server::Reply CupHall::Send(const TestPlayer& player, const std::string& command, Networking::FeaturedRequest request) {
  if (request.requestId.empty()) {
    // An id set by the caller is kept, which lets a test send the same request twice.
    request.requestId = server.NewId();
  }
  return server.Post("/api/cups/" + View(player).id + "/" + command, request, player.token);
}

Server::Reply CupHall::Order(const TestPlayer& player, const std::string& type, int power, int lane) {
  const CupMatch match = Match(player);
  return Send(player, "order", {.type = type, .matchId = match.id, .round = match.round, .power = power, .lane = lane});
}

Server::Reply CupHall::Tap(const TestPlayer& player, int chipId) {
  // One read supplies both the match id and the tie revision, so the two belong to the same
  // moment.
  const Networking::CupSelf self = Self(player);
  return Send(player, "order",
              {.type = Networking::CupOrderType::PuzzleMove,
               .matchId = self.matchId,
               .revision = self.tieRevision,
               .chipId = chipId});
}

std::vector<int> CupHall::TieSolution(const TestPlayer& player) {
  // Level and board come from two separate reads, and fit together only while nothing moves the
  // tie-break on in between.
  return WinningTaps(Match(player).tieLevel.value(), Self(player).tieBoard.value());
}

void CupHall::FellOpponentOf(const TestPlayer& player) {
  const std::string id = Self(player).participantId;
  // SideOf gives 0 or 1, so a player on side 0 fells fighters[1], and one on side 1 fells
  // fighters[0].
  EditBout(player, [&](Bout& bout, std::int64_t) { bout.match.fighters[1 - bout.SideOf(id)].hp = 0; });
}

void CupHall::StartTieBreakOf(const TestPlayer& player) {
  EditBout(player, Server::Cups::StartTieBreak);
}

void CupHall::EditBout(const TestPlayer& player, const std::function<void(Bout&, std::int64_t)>& edit) {
  // Match makes requests of its own, so the id is fetched before the transaction begins.
  const std::string matchId = Match(player).id;
  server.Transact([&](Server::Services& services) {
    Server::Cups::CupStore store(services.database);
    Server::Cups::Cup cup = store.Latest().value();
    edit(*FindIf(cup.bouts, [&](const Bout& bout) { return bout.match.id == matchId; }), services.time.Now());
    // The edit has changed only this local copy of the cup; without this call it would be lost.
    store.Store(cup);
  });
}

}  // namespace Vusk::Testing
