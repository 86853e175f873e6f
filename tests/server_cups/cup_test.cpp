/*
 * Plays whole cups through the HTTP interface: bids, the choice of favourites, four stages of
 * bouts, tie-breaks, payouts, and what each player is shown afterwards. The tests move the stepped
 * clock to the moments that the server itself reports, and the next request then sees everything
 * that has come due. Bidding has to close before a stage can start, and a stage ends only when its
 * slowest bout does, which sets the order of the helper calls. Restarts are placed between steps
 * to show that a cup lives in the database, and coins are followed from bids through escrow to
 * wallets.
 */
#include <set>

#include "account/wire/cup_player.hpp"
#include "account/wire/deletion.hpp"
#include "account/wire/leaderboard.hpp"
#include "account/wire/notifications.hpp"
#include "account/wire/player_profile.hpp"
#include "base/lists.hpp"
#include "core/progress/tournament_medal_journal.hpp"
#include "server/services.hpp"
#include "tests/server/server_test.hpp"
#include "tests/server_rig/cup_hall.hpp"

namespace Vusk::Testing {
namespace {

using namespace Networking;

class Cups : public ServerTest {
 protected:
  static constexpr double LongerThanAnyCup = 3600;

  // The server gives milliseconds and the clock steps in seconds, so a fraction has to survive the
  // division.
  void WaitUntil(std::int64_t at) { clock.Advance(static_cast<double>(at - clock.UtcMillis()) / 1000); }
  void CloseBids(const TestPlayer& viewer) { WaitUntil(hall.View(viewer).registrationEndsAt); }
  // Call CloseBids first: the start of the stage is then one minute after the end of the bidding.
  void StartStage(const TestPlayer& viewer) { WaitUntil(hall.View(viewer).stageStartsAt); }

  /// Sixteen players who do nothing, so that the first and the last meet and nobody interferes.
  std::pair<TestPlayer, TestPlayer> StartBout() {
    const auto players = hall.EnterRivals(16);
    CloseBids(players[0]);
    StartStage(players[0]);
    return {players.front(), players.back()};
  }

  /// One strike against an idle opponent wins on health after the last round; the idle pairs end 45 s later.
  void WinStage(const TestPlayer& player) {
    StartStage(player);
    ASSERT_EQ(ErrorOf(hall.Order(player, "strike", 1, 1)), "");
    clock.Advance(16 * 18 + 45);
  }

  std::vector<PlayerNotification> CupNews(const TestPlayer& player) {
    auto items = Read<NotificationSnapshot>(server.Get("/api/notifications", player.token)).items;
    // Grants make notices too, so only those of the cup are kept. The newest comes first.
    std::erase_if(items, [](const auto& item) { return !item.category.starts_with("cup_"); });
    return items;
  }
  PlayerHistoryItem LastGame(const TestPlayer& player) {
    return Read<PlayerProfileEnvelope>(server.Get("/api/profile", player.token)).history.value().items.at(0);
  }
  // A test passes a request id only when it wants to repeat an earlier opening.
  Server::Reply OpenNext(const TestPlayer& player, const std::string& requestId = "") {
    return server.Post("/api/cups/open", FeaturedRequest{.requestId = requestId.empty() ? server.NewId() : requestId},
                       player.token);
  }
  Server::Reply Delete(const TestPlayer& player) {
    return server.Post("/api/account/delete", DeletionBody{server.NewId(), ServerRig::Password, true}, player.token);
  }

  CupHall hall{server};
};

TEST_F(Cups, TheFirstBidPaysTheFeeAndARepeatCountsOnce) {
  EXPECT_EQ(hall.View(anna).registrationEndsAt, clock.UtcMillis() + 300'000);
  // An entry takes 5 hints and at least 500 coins. With 499 coins and 4 hints both are missing,
  // and the hints are named first; with 7 hints the coins are.
  server.Grant("anna", 499, 4);
  EXPECT_EQ(hall.Self(anna).canBidReason, "hints_required");
  EXPECT_EQ(ErrorOf(hall.Send(anna, "bid", {.amount = 500})), "insufficient_hints");
  server.Grant("anna", 0, 3);
  EXPECT_EQ(hall.Self(anna).canBidReason, "coins_required");
  server.Grant("anna", 201);
  EXPECT_TRUE(hall.Self(anna).canBid);
  for (const auto& [amount, error] :
       {std::pair{499, "bid_too_small"}, {-500, "bid_too_small"}, {701, "insufficient_coins"}}) {
    EXPECT_EQ(ErrorOf(hall.Send(anna, "bid", {.amount = amount})), error);
  }
  // The refused bids took no fee.
  EXPECT_EQ(Wallet().hints, 7);
  EXPECT_TRUE(hall.View(anna).participants.empty());

  const FeaturedRequest entry{.requestId = server.NewId(), .amount = 500};
  EXPECT_EQ(ErrorOf(hall.Send(anna, "bid", entry)), "");
  // After the first bid any positive sum may be added, so 1 coin makes 501. The fee is not taken
  // again: 7 hints become 2 and stay there.
  EXPECT_EQ(ErrorOf(hall.Send(anna, "bid", {.amount = 1})), "");
  EXPECT_EQ(ErrorOf(hall.Send(anna, "bid", {.amount = 0})), "bid_too_small");
  CloseBids(anna);
  server.Restart();
  // The repeat is accepted although bidding has closed, and it shows the present sum of 501
  // instead of adding 500. The same id with another amount is an error of its own, and a new bid
  // finds the registration closed.
  const auto repeated = Read<CupEnvelope>(hall.Send(anna, "bid", entry));
  EXPECT_EQ(repeated.cup->self->bid, 501);
  EXPECT_EQ(repeated.economy->wallet.coins, 199);
  EXPECT_EQ(repeated.economy->wallet.hints, 2);
  EXPECT_EQ(ErrorOf(hall.Send(anna, "bid", {.requestId = entry.requestId, .amount = 7})), "request_reused");
  EXPECT_EQ(ErrorOf(hall.Send(anna, "bid", {.amount = 1})), "registration_closed");
}

TEST_F(Cups, SeatsGoToTheHighestAndThenTheEarliestSums) {
  const TestPlayer early = hall.Enter("early", 500);
  const auto rivals = hall.EnterRivals(15, 600);
  // The sixteen seats are just filled, and the lowest sum is 500, so a newcomer needs 501.
  EXPECT_EQ(hall.View(early).cutoff, 501);
  const TestPlayer late = hall.Enter("late", 600);
  // All seats now hold 600. An equal sum confirmed later would lose, so 601 is needed, which is
  // 101 more than the 500 already bid.
  EXPECT_EQ(hall.Self(early).additionalToQualify, 101);

  server.Grant("early", 101);
  hall.Send(early, "bid", {.amount = 100});
  EXPECT_FALSE(hall.Self(early).qualified) << "an equal sum that was confirmed later";
  hall.Send(early, "bid", {.amount = 1});
  const CupSnapshot cup = hall.View(early);
  EXPECT_TRUE(cup.self->qualified);
  // At 601 the early player takes a seat, and of those with 600 the one who bid last loses theirs.
  // The last of the rivals keeps a seat because their bid came before.
  EXPECT_FALSE(hall.Self(late).qualified);
  EXPECT_TRUE(hall.Self(rivals.back()).qualified);
  EXPECT_EQ(cup.championFund, 601 + 15 * 600);
  // The sums of those without a seat go to the fund for spectators, here the 600 of the late
  // player.
  EXPECT_EQ(cup.spectatorFund, 600);
}

TEST_F(Cups, AFullCupPaysItsChampionAndHisBackersAcrossRestarts) {
  const auto players = hall.EnterRivals(16, 1000);
  const TestPlayer& champion = players[0];
  const TestPlayer rich = hall.Enter("rich", 900);
  const TestPlayer poor = hall.Enter("poor", 500);
  const TestPlayer wrong = hall.Enter("wrong", 601);
  // Gives the error code of the attempt, or an empty string when the choice was accepted.
  const auto back = [&](const TestPlayer& spectator, const TestPlayer& favourite) {
    return ErrorOf(hall.Send(spectator, "support", {.participantId = hall.Self(favourite).participantId}));
  };
  EXPECT_EQ(back(rich, champion), "support_closed");
  CloseBids(champion);
  EXPECT_EQ(hall.View(rich).stageStartsAt, clock.UtcMillis() + 60'000);
  EXPECT_TRUE(hall.Self(rich).canSupport);
  // The refusals in turn: a player with a seat cannot back anyone, someone who made no bid has no
  // say, and a spectator cannot be backed.
  EXPECT_EQ(back(players[1], champion), "not_spectator");
  EXPECT_EQ(back(anna, champion), "not_entered");
  EXPECT_EQ(back(rich, poor), "participant_unknown");
  // Four empty strings joined stay empty, so all four choices went through. The first spectator
  // picks twice, and the later choice counts.
  EXPECT_EQ(back(rich, players[1]) + back(rich, champion) + back(poor, champion) + back(wrong, players[15]), "");

  // Stages count from 0. After the first win, the cup and the champion's match already point to
  // stage 1, which begins after a wait of 30 s. Backing has been closed since the first stage
  // began.
  for (const int stage : {1, 2, 3}) {
    WinStage(champion);
    server.Restart();
    const CupSnapshot cup = hall.View(champion);
    ASSERT_EQ(cup.status, "stage_wait");
    EXPECT_EQ(cup.stage, stage);
    EXPECT_EQ(cup.stageStartsAt, clock.UtcMillis() + 30'000);
    EXPECT_EQ(hall.Match(champion).stage, stage);
    EXPECT_EQ(back(wrong, champion), "support_closed");
  }
  const CupSnapshot beforeFinal = hall.View(champion);
  // The champion's match is now the final, so its second seat is the other finalist. Matches name
  // seats by participant id, which has to be turned into an account id to find the player.
  const std::string finalistId =
      FindBy(beforeFinal.participants, &CupParticipant::id, hall.Match(champion).playerIds[1])->accountId;
  const TestPlayer& finalist = *FindBy(players, &TestPlayer::id, finalistId);
  // Sixteen bids of 1000, and 900 + 500 + 601 from the three spectators.
  EXPECT_EQ(server.Coins().inEscrow, 16'000 + 2001);
  WinStage(champion);

  const CupEnvelope result = hall.Envelope(champion);
  ASSERT_EQ(result.cup->status, "finished");
  EXPECT_EQ(result.cup->self->receivedCoins, 16'000);
  EXPECT_EQ(result.economy->wallet.coins, 16'000);
  // The 2001 coins are shared by the two who backed the champion, in proportion to their bids of
  // 900 and 500. The exact shares are about 1286.4 and 714.6; they are paid as 1286 and 715, so no
  // coin is left over.
  EXPECT_EQ(server.WalletOf("rich").coins, 1286);
  EXPECT_EQ(server.WalletOf("poor").coins, 715);
  EXPECT_EQ(server.WalletOf("wrong").coins, 0);
  EXPECT_EQ(server.Coins().inEscrow, 0);

  // Two trophies go to the champion and one to the other finalist. A cup counts as one game
  // however many bouts were won in it.
  EXPECT_EQ(
      ToJson(*result.tournamentStats),
      ToJson(TournamentStats{
          .games = 1, .wins = 1, .wonBouts = 4, .prizeCoins = 16'000, .cupTrophies = 2, .cupFinals = 1, .finals = 1}));
  // A spectator's record has no game in it, only the right choice and the coins from it.
  EXPECT_EQ(ToJson(*hall.Envelope(rich).tournamentStats),
            ToJson(TournamentStats{.spectatorCorrect = 1, .prizeCoins = 1286}));
  Core::TournamentMedalJournal journal;
  ASSERT_TRUE(journal.Observe(result.tournamentMedals.value()));
  EXPECT_TRUE(Contains(journal.observed, "cup_won-1"));
  const auto table = Read<LeaderboardEnvelope>(server.Get("/api/leaderboard?kind=cup")).entries;
  // Nobody but the two finalists has a trophy, so the cup board has two rows.
  ASSERT_EQ(table.size(), 2U);
  EXPECT_EQ(std::pair(table[1].accountId, table[1].cupTrophies), std::pair(finalist.id, std::int64_t{1}));

  // Losing in the first stage shares places 9 to 16, and a spectator has place 0. A second notice
  // goes to those who were knocked out before the final and to those whose favourite was; the
  // losing finalist gets only the result.
  const struct {
    const TestPlayer& player;
    const char* outcome;
    int placeFrom, placeTo;
    std::size_t notices;
  } games[] = {{champion, "win", 1, 1, 1},
               {finalist, "loss", 2, 2, 1},
               {players[15], "loss", 9, 16, 2},
               {rich, "spectator", 0, 0, 1},
               {wrong, "spectator", 0, 0, 2}};
  for (const auto& [player, outcome, placeFrom, placeTo, notices] : games) {
    SCOPED_TRACE(player.username);
    const PlayerHistoryItem game = LastGame(player);
    EXPECT_EQ(std::tuple(game.outcome, game.placeFrom, game.placeTo), std::tuple(outcome, placeFrom, placeTo));
    const auto news = CupNews(player);
    ASSERT_EQ(news.size(), notices);
    // The bid had emptied each wallet, so the payout equals the whole balance.
    EXPECT_EQ(news.front().cupResult.value().payout, server.WalletOf(player.username).coins);
    EXPECT_EQ(news.front().reward.has_value(), game.coinsReceived > 0);
    EXPECT_EQ(news.back().category, notices == 2 ? "cup_elimination" : "cup_result");
  }

  const CupMatch decider = hall.Match(champion);
  // The match stays visible after the cup, but it takes neither orders nor puzzle moves.
  EXPECT_EQ(ErrorOf(hall.Order(champion, "focus")), "round_closed");
  EXPECT_EQ(ErrorOf(hall.Send(champion, "order", {.type = "puzzleReset", .matchId = decider.id})), "tiebreak_closed");
}

TEST_F(Cups, ASpectatorWhoDoesNotChooseIsGivenAFavourite) {
  // Equal bids are ranked by time, so the seventeenth player has no seat and becomes a spectator.
  const TestPlayer spectator = hall.EnterRivals(17).back();
  CloseBids(spectator);
  EXPECT_EQ(hall.Self(spectator).supportId, "");
  StartStage(spectator);
  const CupSnapshot cup = hall.View(spectator);
  EXPECT_FALSE(cup.self->canSupport);
  // A favourite is given only when the stage starts; until then supportId stays empty, so the
  // player can still choose.
  EXPECT_EQ(cup.self->supportSource, "automatic");
  const CupParticipant* favourite = FindBy(cup.participants, &CupParticipant::id, cup.self->supportId);
  EXPECT_TRUE(favourite != nullptr && favourite->qualified);
}

TEST_F(Cups, ABotChampionsFundIsCarriedThroughAnEmptyCupToTheNextPlayerWhoWins) {
  const TestPlayer idle = hall.Enter("idle", 700);
  CloseBids(idle);
  const CupSnapshot first = hall.View(idle);
  std::set<std::string> botNames;
  // One player leaves fifteen seats to bots. They bid nothing, and counting names in a set shows
  // that no two share one.
  for (const CupParticipant& participant : first.participants) {
    if (participant.isBot && participant.bid == 0 && participant.appearance) {
      botNames.insert(participant.name);
    }
  }
  EXPECT_EQ(botNames.size(), 15U);
  const auto card = Read<CupPlayerEnvelope>(
      server.Get("/api/cups/" + first.id + "/players/" + first.participants.back().id, idle.token));
  EXPECT_TRUE(card.player->isBot && card.player->stats);

  // The server is down for the whole cup, so the first request after the restart has to find it
  // played to its end.
  server.Stop();
  clock.Advance(LongerThanAnyCup);
  server.Restart();
  EXPECT_EQ(hall.View(idle).id, first.id) << "a bidder is shown the result";
  // A bot won, so nobody is paid and the fund of 700 moves on to a later cup.
  EXPECT_EQ(hall.View(idle).carryOut.champion, 700);
  // Whoever opens a cup must be able to enter it, and the bid and the fee have left this player
  // with too little.
  EXPECT_EQ(ErrorOf(OpenNext(idle)), "entry_unaffordable");

  server.Grant("idle", 500, 5);
  const std::string requestId = server.NewId();
  const CupSnapshot second = *Read<CupEnvelope>(OpenNext(idle, requestId)).cup;
  EXPECT_NE(second.id, first.id);
  // While a cup is open, asking for the next one leads to that cup, even for a player who could
  // not pay for an entry.
  EXPECT_EQ(Read<CupEnvelope>(OpenNext(anna)).cup->id, second.id);
  clock.Advance(300);
  // Five minutes pass without a bid, so the cup is cancelled. Repeating the request returns that
  // same cup instead of opening another.
  EXPECT_EQ(Read<CupEnvelope>(OpenNext(idle, requestId)).cup->status, "cancelled");

  const TestPlayer winner = hall.Enter("winner", 500);
  // The 700 came through the cancelled cup, and the new bid of 500 joins it.
  EXPECT_EQ(hall.View(winner).championFund, 1200);
  // Leaves room for just 200 coins. Of the prize of 1200 the winner gets 200 now and may claim the
  // other 1000 later.
  server.Grant("winner", Core::MaxBalance - 200);
  CloseBids(winner);
  for (int stage = 0; stage < 4; ++stage) {
    StartStage(winner);
    hall.FellOpponentOf(winner);
    // The player's own bout is settled first; the stage goes on until the other bouts are over as
    // well.
    while (hall.View(winner).status == "fighting") {
      clock.Advance(18);
    }
  }
  EXPECT_EQ(hall.Self(winner).receivedCoins, 200);
  EXPECT_EQ(hall.Self(winner).claimableCoins, 1000);
  // No escrow remains for the 1000 unclaimed coins, so for the check in TearDown they count as
  // being with the player.
  EXPECT_EQ(server.Coins().inEscrow, 0);
}

TEST_F(Cups, ALookOpensNoCupAndEachPlayerIsShownTheCupTheyLastTookPartInUntilTheyHaveSeenItEnd) {
  const TestPlayer fighter = hall.Enter("fighter", 700);
  const TestPlayer regular = hall.Enter("regular", 600);
  const std::string fought = hall.View(fighter).id;
  clock.Advance(LongerThanAnyCup);
  // As the game enters the cup: `current`, then a poll of that cup by its id while the screen shows it.
  const auto shown = [&](const TestPlayer& player) {
    // The two requests differ in effect: `current` picks the cup to show, and reading a finished
    // cup by its id notes that its result was seen. The status returned is the one from before
    // that note.
    const CupSnapshot cup = hall.View(player);
    EXPECT_EQ(Read<CupEnvelope>(server.Get("/api/cups/" + cup.id, player.token)).cup->id, cup.id);
    return std::pair(cup.id, cup.status);
  };
  EXPECT_EQ(shown(anna), std::pair(fought, std::string("finished"))) << "one who took part in none sees the latest";

  // Enough for one entry, since a cup is opened only by someone who can afford it.
  server.Grant("anna", 500, 5);
  const std::string next = Read<CupEnvelope>(OpenNext(anna)).cup->id;
  EXPECT_NE(next, fought);
  EXPECT_EQ(shown(anna), std::pair(next, std::string("registration")));
  EXPECT_EQ(hall.View(fighter).id, fought);
  EXPECT_EQ(hall.View(fighter).id, fought) << "the reply to `current` may be lost, so it marks nothing";
  EXPECT_EQ(shown(fighter), std::pair(fought, std::string("finished"))) << "a returning player first sees the result";
  EXPECT_EQ(shown(fighter), std::pair(next, std::string("registration"))) << "and then the latest, without the price";
  EXPECT_FALSE(hall.Self(fighter).canBid);
  // Joining a cup that is already open costs nothing and needs no coins.
  EXPECT_EQ(Read<CupEnvelope>(OpenNext(fighter)).cup->id, next);
  EXPECT_EQ(hall.View(fighter).id, next);

  const TestPlayer bidder = hall.Enter("bidder", 500);
  EXPECT_EQ(hall.View(bidder).id, next);
  server.Grant("regular", 500, 5);
  // This player has never looked at the result of the first cup. Bidding in the next one makes
  // that the cup they follow, so the old result no longer comes first.
  Read<CupEnvelope>(OpenNext(regular));
  Read<CupEnvelope>(hall.Send(regular, "bid", {.amount = 500}));
  EXPECT_EQ(hall.View(bidder).status, "registration");
  clock.Advance(LongerThanAnyCup);
  // Watching it end counts as having been shown the result.
  EXPECT_EQ(Read<CupEnvelope>(server.Get("/api/cups/" + next, regular.token)).cup->status, "finished");
  server.Grant("anna", 500, 5);
  const std::string third = Read<CupEnvelope>(OpenNext(anna)).cup->id;
  EXPECT_NE(third, next);
  // The one who polled the finished cup goes straight on to the third, while the one who did not
  // is first shown the second cup's result.
  EXPECT_EQ(shown(regular), std::pair(third, std::string("registration")));
  EXPECT_EQ(shown(bidder), std::pair(next, std::string("finished"))) << "a bid makes it the player's cup";
  server.Restart();
  EXPECT_EQ(shown(bidder), std::pair(third, std::string("registration"))) << "what was shown outlives a restart";

  server.Transact([](Server::Services& services) {
    // As a database from before results were noted as shown: each player follows the last cup they took part in.
    services.database.Run("ALTER TABLE followed_cups DROP COLUMN result_shown");
    // Both changes are needed together: with the count set back, the restart runs the later steps
    // again and rebuilds the column that was dropped.
    services.database.Run("UPDATE schema_versions SET steps = 2 WHERE feature = 'cups'");
  });
  server.Restart();
  EXPECT_EQ(shown(bidder), std::pair(next, std::string("finished"))) << "shown once more, since nothing says it was";
  EXPECT_EQ(shown(bidder).first, third);
  server.Transact([](Server::Services& services) {
    // As a database from before players were followed: only their bids are known.
    services.database.Run("DROP TABLE followed_cups");
    // With the count at 1 the restart creates the table again and fills it from the bids. Which
    // results were seen is lost, so the fighter is led through the first cup once more before the
    // third.
    services.database.Run("UPDATE schema_versions SET steps = 1 WHERE feature = 'cups'");
  });
  server.Restart();
  EXPECT_EQ(shown(bidder), std::pair(next, std::string("finished")));
  EXPECT_EQ(hall.View(regular).id, next) << "the last of the cups that they bid in";
  EXPECT_EQ(shown(fighter), std::pair(fought, std::string("finished")));
  EXPECT_EQ(shown(fighter), std::pair(third, std::string("registration")));
}

TEST_F(Cups, AMoveThatEndsTheCupLeavesItsResultToTheNextLook) {
  const auto players = hall.EnterRivals(16);
  const TestPlayer& champion = players[0];
  CloseBids(champion);
  for (int stage = 1; stage <= 3; ++stage) {
    WinStage(champion);
  }
  // The final is the only bout left, so solving its puzzle ends the whole cup within the request
  // of the last move.
  StartStage(champion);
  hall.StartTieBreakOf(champion);
  // The game sends the moves that it queued in the tie-break, even once the player has gone back home.
  Server::Reply last;
  for (const int chipId : hall.TieSolution(champion)) {
    last = hall.Tap(champion, chipId);
    ASSERT_EQ(ErrorOf(last), "");
  }
  ASSERT_EQ(Read<CupEnvelope>(last).cup->status, "finished");
  const std::string fought = Read<CupEnvelope>(last).cup->id;
  server.Grant("anna", 500, 5);
  const std::string next = Read<CupEnvelope>(OpenNext(anna)).cup->id;
  ASSERT_NE(next, fought);

  // The reply to the last move already said that the cup was finished, but a reply to an order
  // does not count as a look. Only reading the cup by its id does, and after that the next cup is
  // shown.
  EXPECT_EQ(hall.View(champion).id, fought) << "the champion has not looked since the cup ended";
  Read<CupEnvelope>(server.Get("/api/cups/" + fought, champion.token));
  EXPECT_EQ(hall.View(champion).id, next);
}

TEST_F(Cups, AnOrderStaysHiddenUntilTheRoundResolves) {
  const auto [player, foe] = StartBout();
  // Both views are kept as text before the order is given, so a trace of it in any field would
  // show as a difference.
  const std::string foeSaw = ToJson(hall.View(foe));
  const std::string visitorSaw = ToJson(hall.View(anna));
  const FeaturedRequest strike{.requestId = server.NewId(),
                               .type = "strike",
                               .matchId = hall.Match(player).id,
                               .round = 1,
                               .power = 1,
                               .lane = 1};
  const CupSelf self = *Read<CupEnvelope>(hall.Send(player, "order", strike)).cup->self;
  EXPECT_TRUE(self.orderSubmitted && !self.canOrder);
  EXPECT_EQ(self.currentOrder.value().type, "strike");
  EXPECT_EQ(ErrorOf(hall.Order(player, "shield")), "order_sealed");
  server.Restart();
  // Orders are taken for 15 s, and this is one millisecond before that ends, after a restart as
  // well.
  clock.Advance(14.999);
  EXPECT_EQ(ToJson(hall.View(foe)), foeSaw);
  EXPECT_EQ(ToJson(hall.View(anna)), visitorSaw);

  // Now the round resolves. The opponent sees the strike and can no longer answer it.
  clock.Advance(0.001);
  EXPECT_EQ(hall.Match(foe).lastRound.value().orders.at(0).type, "strike");
  EXPECT_EQ(ErrorOf(hall.Order(foe, "shield")), "round_closed");
  // The result is shown for 3 s, which completes the 18 s of a round, and then round 2 begins.
  clock.Advance(3);
  // The same request is answered again without an error, but it stays an order for round 1. The
  // opponent was struck once: 150 - 30 = 120.
  EXPECT_EQ(ErrorOf(hall.Send(player, "order", strike)), "");
  EXPECT_TRUE(hall.Self(player).canOrder) << "a repeat is no order for the next round";
  EXPECT_EQ(hall.Match(player).roundEndsAt, clock.UtcMillis() + 15'000);
  EXPECT_EQ(hall.Match(player).fighters[1].hp, 120);
}

TEST_F(Cups, ALethalRoundIsRevealedBeforeTheMatchEnds) {
  const auto [player, foe] = StartBout();
  // Two rounds of focus pay for a strike of 3, and two more for the strike of 2 after the loop.
  // That deals 90 + 60 = 150, the full health, in round 6.
  for (const int power : {0, 0, 3, 0, 0}) {
    hall.Order(player, power > 0 ? "strike" : "focus", power);
    clock.Advance(18);
  }
  hall.Order(player, "strike", 2);
  // One millisecond before the end of round 6 the opponent is at zero health, but the match is
  // still fighting and names no winner. The winner appears with the next millisecond, once the
  // round has been shown in full.
  clock.Advance(17.999);
  const CupMatch match = hall.Match(foe);
  EXPECT_EQ(std::tuple(match.status, match.phase, match.round, match.winnerId),
            std::tuple("fighting", "resolution", 6, ""));
  EXPECT_EQ(match.lastRound->round, 6);
  EXPECT_EQ(match.lastRound->resolutionEndsAt, clock.UtcMillis() + 1);
  EXPECT_EQ(match.fighters[1].hp, 0);
  clock.Advance(0.001);
  EXPECT_EQ(hall.Match(foe).winnerId, hall.Self(player).participantId);
}

TEST_F(Cups, EqualHealthGoesToAPuzzleThatTheFirstSolutionWins) {
  const auto [player, foe] = StartBout();
  // Nobody gives an order, so all sixteen rounds leave both at equal health.
  clock.Advance(16 * 18);
  const CupMatch match = hall.Match(player);
  ASSERT_EQ(match.status, "tiebreak");
  EXPECT_EQ(match.tieDeadlineAt, clock.UtcMillis() + 45'000);
  EXPECT_EQ(match.tieLevel, hall.Match(foe).tieLevel);
  // Both players get the same board, and the solution is removed from what they are sent. The test
  // has to take it from the rig instead.
  EXPECT_TRUE(match.tieLevel->solution.empty());

  const std::vector<int> solution = hall.TieSolution(foe);
  FeaturedRequest move{.requestId = server.NewId(), .type = "puzzleMove", .matchId = match.id, .chipId = solution[0]};
  // Sent twice with the same id, the move counts once and the revision goes from 0 to 1.
  hall.Send(foe, "order", move);
  EXPECT_EQ(Read<CupEnvelope>(hall.Send(foe, "order", move)).cup->self->tieRevision, 1);
  // Without the id it is a new request, but it still names revision 0, which the board has left.
  move.requestId.clear();
  EXPECT_EQ(ErrorOf(hall.Send(foe, "order", move)), "revision_stale");
  EXPECT_EQ(ErrorOf(hall.Tap(foe, 99)), "move_idle");
  // A reset raises the revision too, from 1 to 2, so that a move meant for the old board is not
  // taken for the new one. The board is again the one that the other player has not touched.
  hall.Send(foe, "order", {.type = "puzzleReset", .matchId = match.id, .revision = 1, .chipId = -1});
  EXPECT_EQ(hall.Self(foe).tieRevision, 2);
  EXPECT_EQ(hall.Self(foe).tieBoard, hall.Self(player).tieBoard);

  for (const int chipId : solution) {
    EXPECT_EQ(ErrorOf(hall.Tap(foe, chipId)), "");
  }
  // The first full solution ends the match at once, so the other player's move comes too late.
  EXPECT_EQ(hall.Match(player).winnerId, hall.Self(foe).participantId);
  EXPECT_EQ(ErrorOf(hall.Tap(player, solution[0])), "tiebreak_closed");
}

TEST_F(Cups, AnUnsolvedTieBreakGoesToWhoGotFurthestFirst) {
  const auto players = hall.EnterRivals(16);
  // Skips the registration, the wait before the stage and all sixteen rounds, which puts the eight
  // pairs in their tie-breaks.
  clock.Advance(300 + 60 + 16 * 18);
  const auto stopShort = [&](const TestPlayer& player) {
    std::vector<int> taps = hall.TieSolution(player);
    // Without the last move the puzzle stays unsolved, so the deadline has to decide.
    taps.pop_back();
    for (const int chipId : taps) {
      hall.Tap(player, chipId);
    }
  };
  // Each pair has its own board and lot. In every other one the loser makes the same moves, later.
  std::vector<std::size_t> leaders;
  // Ranks 8 to 15 are the second seats of the eight pairs, and rank r meets 15 - r. They move
  // first, and for even ranks the opponent repeats the moves one second later, so only the time
  // differs.
  for (std::size_t rank = 8; rank < 16; ++rank) {
    stopShort(players[rank]);
    clock.Advance(1);
    if (rank % 2 == 0) {
      stopShort(players[15 - rank]);
    }
    // On some boards these moves bring no progress, and then the lot may decide. Such pairs are
    // left out, and at least four have to remain.
    if (hall.Match(players[rank]).tiePlayers[1].lastProgressAt > 0) {
      leaders.push_back(rank);
    }
  }
  clock.Advance(45);
  ASSERT_GE(leaders.size(), 4U);
  for (const std::size_t rank : leaders) {
    // Stage 1 is the second stage, so the leader of the pair has gone through.
    EXPECT_EQ(hall.Match(players[rank]).stage, 1) << rank;
  }
}

TEST_F(Cups, ABotPlaysItsTieBreakAtAHumanPace) {
  const TestPlayer player = hall.Enter("player");
  clock.Advance(300 + 60);
  hall.StartTieBreakOf(player);
  clock.Advance(15);
  const CupMatch match = hall.Match(player);
  EXPECT_EQ(match.status, "tiebreak");
  // After 15 s the bot has made a move but has not solved the puzzle: it neither waits for the
  // deadline nor finishes at once.
  EXPECT_GT(match.tiePlayers.at(1).moves, 0);
}

TEST_F(Cups, AnAccountCanBeDeletedOnlyWhenItCanWinNothing) {
  const auto players = hall.EnterRivals(17);
  const TestPlayer& loser = players[15];
  const TestPlayer& spectator = players[16];
  // A bid alone is enough to refuse the deletion, even without a seat.
  EXPECT_EQ(ErrorOf(Delete(spectator)), "account_match_active");
  CloseBids(loser);
  hall.Send(spectator, "support", {.participantId = hall.Self(loser).participantId});
  EXPECT_EQ(ErrorOf(Delete(loser)), "account_match_active");
  // The player in the last seat is knocked out here, and with them the spectator's favourite.
  // Neither can win anything now, so both may go, while the winner of the bout still may not.
  WinStage(players[0]);
  EXPECT_EQ(ErrorOf(Delete(players[0])), "account_match_active");
  EXPECT_EQ(ErrorOf(Delete(loser)) + ErrorOf(Delete(spectator)), "");

  clock.Advance(LongerThanAnyCup);
  const CupSnapshot cup = hall.View(players[0]);
  EXPECT_EQ(cup.status, "finished");
  // All seats had players, so one of them won the whole fund of 16 * 500. The 500 of the spectator
  // had no right choice to reward, so it waits in escrow for a later cup.
  EXPECT_EQ(server.Coins().withPlayers, 16 * 500);
  EXPECT_EQ(server.Coins().inEscrow, cup.carryOut.spectator);
  EXPECT_EQ(cup.carryOut.spectator, 500);
  // The finished cup keeps its bracket but no longer holds the ids of the deleted accounts or the
  // name of the loser.
  for (const std::string& trace : {loser.id, loser.username, spectator.id}) {
    EXPECT_EQ(ToJson(cup).find(trace), std::string::npos) << trace;
  }
}

TEST_F(Cups, BadRequestsAreRefusedAndChangeNothing) {
  const auto [player, foe] = StartBout();
  const CupSnapshot cup = hall.View(player);
  const std::string order = "/api/cups/" + cup.id + "/order";
  // Gives each body a valid request id, so that a row is refused for the fault it is about.
  const auto body = [&](FeaturedRequest request) {
    request.requestId = server.NewId();
    return ToJson(request);
  };
  const std::string& own = cup.self->matchId;
  // The rows go from no account, a stranger and another pair's match to an unknown match, a wrong
  // round and a puzzle move outside a tie-break. The strike of 2 costs more energy than a fighter
  // has in round 1. The 400s lack a type, lack a request id or hold a lane too large for an
  // integer.
  const struct {
    std::string path, body, token;
    int status;
  } cases[] = {
      {order, body({.type = "focus", .matchId = own, .round = 1}), "", 401},
      {order, body({.type = "focus", .matchId = own, .round = 1}), anna.token, 403},
      {order, body({.type = "focus", .matchId = cup.bracket[1].id, .round = 1}), player.token, 403},
      {order, body({.type = "focus", .matchId = "nowhere", .round = 1}), player.token, 404},
      {order, body({.type = "focus", .matchId = own, .round = 2}), player.token, 409},
      {order, body({.type = "puzzleMove", .matchId = own}), player.token, 409},
      {order, body({.type = "strike", .matchId = own, .round = 1, .power = 2, .lane = 1}), player.token, 422},
      {order, body({.matchId = own, .round = 1}), player.token, 400},
      {order, ToJson(FeaturedRequest{.type = "focus", .matchId = own, .round = 1}), player.token, 400},
      {order, R"({"requestId":"abcdefgh","lane":1e40})", player.token, 400},
      {"/api/cups/nowhere/bid", body({.amount = 500}), player.token, 404},
  };
  for (const auto& [path, text, token, status] : cases) {
    EXPECT_EQ(static_cast<int>(server.Post(path, text, token).status), status) << text;
  }
  // The whole view is the same as before the refused requests.
  EXPECT_EQ(ToJson(hall.View(player)), ToJson(cup));
  EXPECT_EQ(ErrorOf(server.Get("/api/cups/" + cup.id + "/players/nobody", player.token)), "participant_unknown");
  // Reading needs an account as well, on each of the three paths.
  for (const std::string& path : {std::string("current"), cup.id, cup.id + "/players/" + cup.self->participantId}) {
    EXPECT_EQ(ErrorOf(server.Get("/api/cups/" + path)), "account_required");
  }
}

}  // namespace
}  // namespace Vusk::Testing
