/*
 * Follows the entry fee and the rating of ranked games through a test server: the fee goes from
 * the wallet into escrow when a player enters, and then to the winner or back to both. Each test
 * brings the host and guest to some end, such as a win, a draw, a walkout or a room that never
 * starts, and compares wallets, escrow, rating and history. Every player begins with 100 coins and
 * a race costs 20, so 80 means a stake is held or lost and 120 means it is won.
 */
#include <tuple>

#include "account/wire/deletion.hpp"
#include "account/wire/room_rules.hpp"
#include "server/services.hpp"
#include "tests/server_rooms/rooms_test.hpp"

namespace Vusk::Testing {
namespace {

using Networking::RoomSnapshot;
using Server::Status;
using std::pair;
using std::tuple;

class Stakes : public RoomsTest {
 protected:
  // Polls the seat, so it also counts as a sign of life. It needs a room with a stake, because
  // value() throws on an empty optional.
  static auto StakeOf(RoomSeat& seat) {
    const Networking::RoomStake stake = seat.Poll().stake.value();
    return tuple(stake.paid, stake.state, stake.receivedCoins);
  }

  // Adds up the progress of the matching quests, and gives 0 when the player has none.
  int HumanRaces(const TestPlayer& player) {
    int races = 0;
    server.Transact([&](Server::Services& services) {
      for (const auto& quest : services.quests.View(player.id).items) {
        races += quest.id == "human_race" ? quest.progress : 0;
      }
    });
    return races;
  }

  // Takes a new id for each call, so a second attempt is a request of its own and not a repeat of
  // the first.
  Server::Reply Delete(const TestPlayer& player) {
    return server.Post("/api/account/delete", Networking::DeletionBody{server.NewId(), ServerRig::Password, true},
                       player.token);
  }
};

TEST_F(Stakes, GoToTheWinnerWithTheRatingEvenAcrossARestartMidRace) {
  const RoomSnapshot waiting = host.Create("race", Ranked);
  EXPECT_EQ(StakeOf(host), tuple(true, "reserved", 0));
  EXPECT_EQ(waiting.wallet.value().coins, 80);
  // Neither the waiting room nor the countdown shows the field, so nobody can study it before the
  // start.
  for (const RoomSnapshot& hidden : {waiting, guest.Join(waiting.code)}) {
    EXPECT_FALSE(hidden.currentLevel || hidden.board) << hidden.status;
  }
  clock.Advance(Countdown);
  Solve(host, 5);

  server.Stop();
  clock.Advance(120);  // Nobody loses by the server's own absence.
  server.Restart();
  // Each paid 20 of 100, and the 40 stay in escrow across the outage and the restart.
  EXPECT_EQ(tuple(Coins(), server.Coins().inEscrow), tuple(pair(80, 80), 40));
  Solve(host, 7);
  Solve(guest, 12);
  server.Restart();

  // The host has 80 + 40 coins. The restart just before shows that the payout was stored and is
  // not made twice.
  EXPECT_EQ(tuple(Coins(), server.Coins().inEscrow), tuple(pair(120, 80), 0)) << "equal moves: the faster wins";
  EXPECT_EQ(StakeOf(host), tuple(true, "settled", 40));
  EXPECT_EQ(StakeOf(guest), tuple(true, "settled", 0));
  const auto change = guest.Poll().ratingResult.value().players.at(1);
  EXPECT_EQ(tuple(change.accountId, change.before, change.after, change.delta), tuple(boris.id, 1000, 984, -16));

  const auto winner = ProgressionOf(anna);
  // Ratings are kept per mode, so a player with no ranked duel has no duel rating.
  EXPECT_EQ(tuple(winner.rating.games, winner.modeRatings->race->value, winner.modeRatings->duel.has_value()),
            tuple(1, 1016, false));
  EXPECT_EQ(tuple(winner.client.duelWins, ProgressionOf(boris).client.duelWins), tuple(1, 0));
  EXPECT_EQ(pair(HumanRaces(anna), HumanRaces(boris)), pair(1, 1));
  const auto game = HistoryOf(anna).at(0);
  // The coins received are the whole pot of 40, the winner's own 20 included.
  EXPECT_EQ(tuple(game.mode, game.outcome, game.coinsBid, game.coinsReceived, game.ratingDelta, game.ranked),
            tuple("race", "win", 20, 40, 16, true));
  EXPECT_EQ(InboxOf(anna).at(0).reward.value().amount, 40);
  EXPECT_FALSE(InboxOf(boris).at(0).reward);
}

TEST_F(Stakes, AreLostByWalkingOutAndReturnedByADrawThatMovesNoRating) {
  Start("race", Ranked);
  Solve(host, 12);
  // Leaving forfeits even a race already solved to the end, and earns no quest progress.
  host.Leave();
  EXPECT_EQ(tuple(guest.Poll().winnerIndex, guest.Poll().finishReason), tuple(1, "surrender"));
  EXPECT_EQ(tuple(Coins(), HumanRaces(anna)), tuple(pair(80, 120), 0));

  Start("race", Ranked);
  for (int field = 0; field < 12; ++field) {
    // Solves without advancing the clock, so both solve each field at the same instant with equal
    // moves. Solve() for both seats would put the guest 0.8 seconds ahead and spoil the draw.
    guest.SolveField();
    Solve(host, 1);
  }
  EXPECT_EQ(StakeOf(host), tuple(true, "refunded", 20));
  EXPECT_EQ(Coins(), pair(80, 120));
  const auto rating = ProgressionOf(anna).rating;
  // The rating stays at the 984 left by the walkout, though the draw counts as a second game.
  EXPECT_EQ(tuple(rating.value, rating.games, rating.draws), tuple(984, 2, 1));
}

TEST_F(Stakes, AreReturnedWhenTheMatchNeverStarts) {
  host.Create("race", Ranked);
  host.Leave();
  EXPECT_EQ(tuple(Coins(), host.TryPoll().status), tuple(pair(100, 100), Status::NotFound));

  host.Create("race", Ranked);
  // A room that nobody joins lapses within half an hour and gives the fee back.
  clock.Advance(1800);
  EXPECT_EQ(host.TryPoll().status, Status::NotFound);
  EXPECT_EQ(Coins(), pair(100, 100));

  guest.Join(host.Create("race", Ranked).code);
  // The countdown is still running, so leaving is no surrender: there is no rated game and no
  // history entry.
  guest.Leave();
  EXPECT_EQ(Coins(), pair(100, 100));
  EXPECT_EQ(StakeOf(host), tuple(true, "refunded", 20));
  EXPECT_TRUE(IsValidSnapshot(host.Poll()) && IsFinalSnapshot(host.Poll()));
  EXPECT_EQ(tuple(ProgressionOf(anna).rating.games, HistoryOf(anna).size()), tuple(0, 0U));

  Start("race", Ranked);  // Both are free, although the host never left.
  EXPECT_EQ(Coins(), pair(80, 80));
}

TEST_F(Stakes, ArePaidOnceHoweverOftenTheEntryIsSent) {
  const Networking::RankedCreateBody create{.duelType = "race", .entryFee = 20, .requestId = server.NewId()};
  const Networking::JoinBody join{.entryFee = 20, .requestId = server.NewId()};
  const std::string code = host.Sit(server.Post("/api/rooms", create, anna.token)).code;
  guest.Sit(server.Post(host.Path("/join"), join, boris.token));
  server.Restart();
  // The same request id finds the room already paid for, even after a restart: the balance stays
  // at 80 instead of falling to 60.
  const auto again = server.Post("/api/rooms", create, anna.token);
  EXPECT_EQ(host.Sit(again).code, code);
  EXPECT_EQ(Read<Networking::RoomEnvelope>(again).economy.value().wallet.coins, 80);
  EXPECT_EQ(guest.Sit(server.Post(host.Path("/join"), join, boris.token)).you, 1);
  EXPECT_EQ(Coins(), pair(80, 80));

  host.Leave();
  // Once the room is over, the repeated request is refused rather than opening and charging for a
  // new one.
  EXPECT_EQ(server.Post("/api/rooms", create, anna.token).status, Status::Gone);
  EXPECT_EQ(Coins(), pair(100, 100));
}

TEST_F(Stakes, AllowOneRankedGameAtATime) {
  RoomSeat forgotten{server, anna};
  forgotten.Create("race", Ranked);
  Start("classic", Ranked);
  // A room still waiting gives way to the new game and returns its 20, and a classic duel takes no
  // fee, so both hold 100. A match under way does not give way, as the next two refusals show.
  EXPECT_EQ(tuple(forgotten.TryPoll().status, Coins()), tuple(Status::NotFound, pair(100, 100)));
  EXPECT_EQ(ErrorOf(server.Post("/api/rooms", Networking::RankedCreateBody{}, anna.token)), "ranked_active");
  EXPECT_EQ(ErrorOf(guest.TryQueue("race", Ranked)), "ranked_active");

  Solve(guest, 3);
  EXPECT_FALSE(guest.Poll().stake);
  EXPECT_EQ(ProgressionOf(boris).modeRatings->duel->value, 1016);
}

TEST_F(Stakes, KeepAnAccountFromBeingDeletedUntilTheGameIsOver) {
  host.Create("race", Ranked);
  EXPECT_EQ(ErrorOf(Delete(anna)), "account_match_active");
  guest.Join(host.code);
  clock.Advance(Countdown);
  EXPECT_EQ(ErrorOf(Delete(boris)), "account_match_active");

  guest.Leave();
  EXPECT_EQ(Delete(anna).status, Status::Ok);
  EXPECT_EQ(host.TryPoll().status, Status::NotFound);
  // The guest's surrender brought the host to 120 coins, which went with the account. Only the
  // guest's 80 remain.
  EXPECT_EQ(tuple(server.Coins().withPlayers, server.Coins().inEscrow), tuple(80, 0));
}

TEST_F(Stakes, DeletionGivesUpACasualGameAndLeavesNoNameBehind) {
  Start("race");
  // A casual game does not hold up the deletion: it counts as leaving, and the guest wins.
  EXPECT_EQ(Delete(anna).status, Status::Ok);
  EXPECT_EQ(host.TryPoll().status, Status::Gone);
  const RoomSnapshot room = guest.Poll();
  EXPECT_EQ(tuple(room.winnerIndex, room.players[0].name, room.players[0].accountId), tuple(1, "Игрок", ""));
  EXPECT_EQ(HistoryOf(boris).at(0).outcome, "win");
}

}  // namespace
}  // namespace Vusk::Testing
