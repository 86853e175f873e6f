/*
 * Tests the ways into a room (direct entry, the matchmaking queue and invitations) and the count
 * of who is online. The host seat plays for anna and the guest seat for boris; Coins() pairs her
 * balance with his, and both begin at 100. Time passes only through clock.Advance, so expiries can
 * be checked to the exact second. The tests mostly compare error codes, statuses and balances
 * after a series of requests.
 */
#include <tuple>

#include "account/wire/matchmaking.hpp"
#include "base/text.hpp"
#include "server/services.hpp"
#include "tests/server_rooms/rooms_test.hpp"

namespace Vusk::Testing {
namespace {

using Networking::MatchEnvelope;
using Networking::QueueJoinCommand;
using Server::Status;
using std::pair;
using std::tuple;

using Entry = RoomsTest;
using Invitations = RoomsTest;
using Online = RoomsTest;

class Queue : public RoomsTest {
 protected:
  // Throws on a refusal, so it suits only requests that should succeed; refusals are checked with
  // ErrorOf.
  static Networking::MatchState StateIn(const Server::Reply& reply) {
    return Read<MatchEnvelope>(reply).matchmaking.value();
  }
  // Asking also keeps a search alive: one whose player stays silent for 20 seconds is passed over.
  Server::Reply Ask(const TestPlayer& player) { return server.Get("/api/matchmaking", player.token); }
  Server::Reply Cancel(const TestPlayer& player, const std::string& ticket) {
    return server.Post("/api/matchmaking/cancel", Networking::QueueCommand{ticket}, player.token);
  }
};

TEST_F(Entry, IsRefusedForWrongTermsAndCostsNothing) {
  const std::string poor = server.Register("poor").token;
  const std::string create = "/api/rooms";
  host.Create("race", Ranked);
  const std::string join = host.Path("/join");
  const std::string paid = R"({"mode":"duel","duelType":"race","ranked":true,"entryFee":20,"requestId":"paid-entry"})";
  // The same paid body is refused for different reasons: without an account, and then with an
  // account that has too few coins. Joining with "{}" fails on the fee, while naming the right fee
  // without a request id fails as an invalid request.
  const struct {
    std::string path, body, token, error;
  } cases[] = {
      {create, R"({"mode":"race"})", "", "request_invalid"},
      {create, R"({"mode":"duel","duelType":"blitz"})", "", "request_invalid"},
      {create, R"({"mode":"duel","event":"weekly"})", "", "request_invalid"},
      {create, R"({"mode":"coop","ranked":true})", boris.token, "request_invalid"},
      {create, R"({"mode":"duel","entryFee":-20})", boris.token, "entry_fee_mismatch"},
      {create, R"({"mode":"duel","ranked":true})", "stale-session", "account_required"},
      {create, paid, "", "account_required"},
      {create, paid, poor, "insufficient_coins"},
      {join, paid, "", "account_required"},
      {join, paid, poor, "insufficient_coins"},
      {join, "{}", boris.token, "entry_fee_mismatch"},
      {join, R"({"entryFee":20})", boris.token, "request_invalid"},
      {"/api/rooms/NO'--/join", "{}", "", "room_unknown"},
  };
  for (const auto& [path, body, token, error] : cases) {
    EXPECT_EQ(ErrorOf(server.Post(path, body, token)), error) << path << body;
  }
  // The missing 20 is what anna paid to create the room. Boris still has his 100 and she sits
  // alone, so no refused join took a coin or a seat.
  EXPECT_EQ(tuple(Coins(), host.Poll().players.size()), tuple(pair(80, 100), 1U));
}

TEST_F(Entry, GivesAnAccountItsOwnSeatBackAndAThirdPlayerNone) {
  host.Create("classic");
  // A second seat object on the same account gets the existing place back, so the room still has
  // one player.
  EXPECT_EQ(RoomSeat(server, anna).Join(host.code).players.size(), 1U);
  // Sent without a token, so this player joins as a guest. The space and the line break in the
  // name are gone when the host sees it.
  guest.Sit(server.Post(host.Path("/join"), Networking::JoinBody{.name = " Bo\nris "}));
  EXPECT_EQ(host.Poll().players.at(1).name, "Boris");
  EXPECT_EQ(ErrorOf(server.Post(host.Path("/join"), "{}")), "room_full");
}

TEST_F(Queue, PairsTheSameGameAndChargesOnlyThen) {
  RoomSeat casual{server, server.Register("vera")};
  EXPECT_EQ(ErrorOf(casual.TryQueue("race", Ranked)), "insufficient_coins");
  // Vera waits for the same kind of duel but unranked, so she must not be paired with anna's
  // ranked search.
  casual.TryQueue("race", false);
  const std::string ticket = StateIn(host.TryQueue("race", Ranked)).ticket;
  // TryQueue sends a new request id each time, so getting the same ticket back shows that the
  // running search was found again, not that a request was repeated.
  EXPECT_EQ(StateIn(host.TryQueue("race", Ranked)).ticket, ticket) << "never matched with itself";
  EXPECT_EQ(ErrorOf(host.TryQueue("classic", Ranked)), "search_active");
  // Thirty polls 2 seconds apart cover a full minute. The search lasts because anna keeps asking.
  for (int poll = 0; poll < 30; ++poll) {
    clock.Advance(2);
    EXPECT_EQ(StateIn(Ask(anna)).status, "waiting");
  }
  // Waiting has cost nothing so far; the fee is taken when a pair is made.
  EXPECT_EQ(Coins(), pair(100, 100));

  const auto room = guest.Sit(guest.TryQueue("race", Ranked));
  // Boris arrived second and so has index 1, with anna at 0. The prize of 40 is the two fees of
  // 20.
  EXPECT_EQ(tuple(room.status, room.you, room.players.at(0).name, room.stake.value().prize),
            tuple("countdown", 1, "Анна", 40));
  // Anna's search was matched by someone else's request, so she learns of the room by asking.
  EXPECT_EQ(host.Sit(Ask(anna)).code, room.code);
  EXPECT_TRUE(IsHexDigits(host.roomToken, 64));
  // Only the database outlives the restart, so the match and anna's token must be read back from
  // it.
  server.Restart();
  EXPECT_EQ(Read<MatchEnvelope>(Ask(anna)).token, host.roomToken);
  EXPECT_EQ(tuple(host.Poll().you, Coins()), tuple(0, pair(80, 80)));
}

TEST_F(Queue, PassesOverThoseWhoAreGoneOrCanNoLongerPay) {
  host.TryQueue("race", Ranked);
  // Nobody asks for anna during these 20 seconds, so her search counts as abandoned when boris
  // arrives.
  clock.Advance(20);
  EXPECT_EQ(StateIn(guest.TryQueue("race", Ranked)).status, "waiting");
  EXPECT_EQ(StateIn(Ask(anna)).status, "idle");

  // Boris is left with 10 coins, below the fee of 20, while his search is still waiting. Anna is
  // therefore not paired with him, and his search ends.
  server.Transact(
      [&](Server::Services& services) { services.ledger.Charge(boris.id, Server::Asset::Coins, 90, "shop"); });
  EXPECT_EQ(StateIn(host.TryQueue("race", Ranked)).status, "waiting");
  EXPECT_EQ(StateIn(Ask(boris)).status, "idle");
}

TEST_F(Queue, CancelsEvenATicketThatHasNotArrivedYet) {
  // The join's request id serves as the ticket, so a player can cancel before the join reaches the
  // server. The join that arrives afterwards then starts no search.
  const QueueJoinCommand late{server.NewId(), "race"};
  const auto cancelled = Read<MatchEnvelope>(Cancel(anna, late.requestId));
  EXPECT_EQ(tuple(cancelled.cancelled, cancelled.matchmaking.value().status), tuple(true, "idle"));
  EXPECT_EQ(StateIn(server.Post("/api/matchmaking/join", late, anna.token)).status, "idle");

  const std::string ticket = StateIn(host.TryQueue("race", false)).ticket;
  Cancel(anna, late.requestId);
  Cancel(boris, ticket);
  EXPECT_EQ(StateIn(Ask(anna)).status, "waiting") << "neither another ticket nor another player cancels it";
  Cancel(anna, ticket);
  // With anna's search really cancelled, boris finds nobody and has to wait.
  EXPECT_EQ(StateIn(guest.TryQueue("race", false)).status, "waiting");
}

TEST_F(Queue, AnswersALateCancellationWithTheRoomToLeave) {
  const std::string ticket = StateIn(host.TryQueue("race", Ranked)).ticket;
  guest.TryQueue("race", Ranked);
  // The match was made before this arrives, so there is no search left to cancel.
  const Server::Reply late = Cancel(anna, ticket);
  EXPECT_EQ(late.status, Status::Conflict);
  // Read throws for any status but Ok, so the body of this conflict is parsed directly. It holds
  // the room and the token that are needed to leave.
  const auto match = FromJson<MatchEnvelope>(late.body).value();
  EXPECT_EQ(match.matchmaking.value().ticket, ticket);

  EXPECT_EQ(server.Post("/api/rooms/" + match.room.value().code + "/leave", "{}", match.token).status, Status::Ok);
  // Leaving during the countdown gives both players their fee of 20 back, not just the one who
  // left.
  EXPECT_EQ(Coins(), pair(100, 100));
  EXPECT_EQ(tuple(StateIn(Ask(anna)).status, StateIn(Ask(boris)).status), tuple("idle", "idle"));
  EXPECT_EQ(StateIn(guest.TryQueue("race", Ranked)).status, "waiting");
}

TEST_F(Invitations, ReachTheInboxOnceAndOnlyFromTheOneWhoWaits) {
  host.Create("classic");
  // An invitation carries two proofs: the sender's account token and the room token in the body.
  // Each is tested below with the other in place.
  const auto invite = [&](const TestPlayer& sender, const std::string& roomToken, const std::string& login) {
    return server.Post(host.Path("/invite"), Networking::InviteBody{roomToken, login, server.NewId()}, sender.token);
  };
  EXPECT_EQ(ErrorOf(invite(anna, host.roomToken, "nobody")), "player_unknown");
  EXPECT_EQ(ErrorOf(invite(anna, host.roomToken, "anna")), "invite_self");
  EXPECT_EQ(ErrorOf(invite(anna, "", "boris")), "room_token_invalid");
  EXPECT_EQ(ErrorOf(invite(boris, host.roomToken, "anna")), "owner_mismatch");

  // The two invitations have different request ids, yet boris's inbox holds a single entry, whose
  // id the second reply names.
  invite(anna, host.roomToken, "boris");
  const auto sent = Read<Networking::InviteReply>(invite(anna, host.roomToken, "boris"));
  const auto inbox = InboxOf(boris);
  ASSERT_EQ(inbox.size(), 1U);
  EXPECT_EQ(tuple(sent.sent, sent.recipient.value().username, sent.notificationId), tuple(true, "boris", inbox[0].id));
  EXPECT_EQ(tuple(inbox[0].type, inbox[0].action.value().expiresAt), tuple("invite", host.Poll().expiresAt));

  // Moves the clock past the time of sending, so that an expiry equal to the present time can only
  // have been set by the join.
  clock.Advance(5);
  guest.Join(inbox[0].action->roomCode);
  EXPECT_EQ(ErrorOf(invite(anna, host.roomToken, "boris")), "room_full");
  EXPECT_EQ(InboxOf(boris)[0].action.value().expiresAt, clock.UtcMillis()) << "the room no longer waits";
}

TEST_F(Invitations, EndWhenTheWaitingRoomCloses) {
  host.Create("race");
  server.Post(host.Path("/invite"), Networking::InviteBody{host.roomToken, "boris", server.NewId()}, anna.token);
  clock.Advance(5);
  // Leaving closes the room, as nobody else is in it, and the invitation expires at that same
  // moment.
  host.Leave();
  EXPECT_EQ(InboxOf(boris).at(0).action.value().expiresAt, clock.UtcMillis());
}

// Anna and a guest ask at 0 seconds, and at 30 anna asks again and boris joins the queue, which
// makes 3. At 60 the guest asks again, so all three still count. At 120 the others have been
// silent for 60 seconds or more, and only anna is left.
TEST_F(Online, CountsEachAccountOnceAndForgetsAfterAMinute) {
  const auto ask = [&](const std::string& token) {
    return Read<Networking::OnlineSnapshot>(server.Get("/api/online", token)).count;
  };
  ask(anna.token);
  ask("");
  clock.Advance(30);
  EXPECT_EQ(ask(anna.token), 2);
  EXPECT_EQ(Read<MatchEnvelope>(guest.TryQueue("race", false)).online.value().count, 3);
  clock.Advance(30);
  EXPECT_EQ(ask(""), 3);
  clock.Advance(60);
  EXPECT_EQ(ask(anna.token), 1);
}

TEST_F(Online, CountsAGuestOnceByItsAddressHoweverOftenItAsks) {
  // Calls Handle directly, because the rig's Get has no parameter for the client's address.
  const auto askFrom = [&](const std::string& address, const std::string& token = "") {
    const std::string authorization = token.empty() ? "" : "Bearer " + token;
    return Read<Networking::OnlineSnapshot>(
               server.Instance().Handle(
                   {.method = "GET", .target = "/api/online", .authorization = authorization, .client = address}))
        .count;
  };
  for (int i = 0; i < 3000; ++i) {
    askFrom("203.0.113.7");
  }
  EXPECT_EQ(askFrom("203.0.113.7"), 1);
  EXPECT_EQ(askFrom("2001:db8::1"), 2);
  EXPECT_EQ(askFrom("203.0.113.7", anna.token), 3) << "an account is counted by its id, wherever it asks from";
  EXPECT_EQ(askFrom("198.51.100.2", anna.token), 3);
  // At 45 seconds only the second guest asks again. At 75 the first guest and anna have been
  // silent for 75 seconds and are dropped, while the second guest, silent for 30, remains.
  clock.Advance(45);
  EXPECT_EQ(askFrom("2001:db8::1"), 3);
  clock.Advance(30);
  EXPECT_EQ(askFrom("2001:db8::1"), 1) << "each is forgotten a minute after it last asked";
}

}  // namespace
}  // namespace Vusk::Testing
