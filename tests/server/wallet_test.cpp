/*
 * Checks that coins and hints change once for each request, whether they come from the daily gift,
 * the shop, a grant or a rewarded video. Several tests restart the server and send the same
 * request again: the reply must tell the first result while the wallet stays as it was. Refusals
 * are compared by their error code, and the wallet read near the end shows that they moved
 * nothing.
 */
#include "account/wire/wallet.hpp"

#include "account/wire/notifications.hpp"
#include "account/wire/rewarded.hpp"
#include "tests/server/server_test.hpp"

namespace Vusk::Testing {
namespace {

using Core::WalletBalance;
using Networking::EconomyCommand;
using Networking::EconomyEnvelope;
using Networking::RewardedAttempt;
using Networking::RewardedEnvelope;
using Networking::RewardedResult;

class Shop : public ServerTest {
 protected:
  // The kind is also the last part of the path. A blank request id is filled in, which makes the
  // command a new request; a test that wants a repeat sets the id itself and sends the same
  // command again.
  Server::Reply Send(EconomyCommand command) {
    if (command.requestId.empty()) {
      command.requestId = server.NewId();
    }
    return server.Post("/api/economy/" + command.kind, command, anna.token);
  }
};

TEST_F(Shop, PaysTheGiftOnceADayAndRepeatsItsOriginalAmounts) {
  const EconomyCommand claim{.kind = "claim", .requestId = server.NewId(), .date = Today};
  EXPECT_EQ(Read<EconomyEnvelope>(Send(claim)).reward, (Core::DailyReward{.day = 1, .hints = 1, .coins = 100}));
  EXPECT_EQ(ErrorOf(Send({.kind = "claim", .date = Today})), "already_claimed");
  // The date sent must be the server's own day, so tomorrow's gift cannot be taken early.
  EXPECT_EQ(ErrorOf(Send({.kind = "claim", .date = "2026-03-12"})), "day_changed");

  clock.Advance(SecondsPerDay);
  server.Restart();
  // The old request is still answered with day 1 on the next day, and it does not use up the new
  // gift, which stays claimable.
  const auto repeated = Read<EconomyEnvelope>(Send(claim));
  EXPECT_EQ(repeated.reward->day, 1);
  EXPECT_TRUE(repeated.economy->daily.claimable);
  EXPECT_EQ(Read<EconomyEnvelope>(Send({.kind = "claim", .date = "2026-03-12"})).reward->day, 2);
  // Day 1 gave 100 coins and 1 hint, and day 2 gave 2 hints and no coins. The repeat added
  // nothing.
  EXPECT_EQ(Wallet(), (WalletBalance{100, 3}));
}

TEST_F(Shop, ChargesEachPurchaseOnceAndRefusesTheRest) {
  server.Grant("anna", 1300);
  const EconomyCommand cosmetic{.kind = "purchase", .requestId = server.NewId(), .itemId = "chip_pulse"};
  const EconomyCommand hints{.kind = "hint-pack", .requestId = server.NewId(), .itemId = "hint_5", .packId = "hint_5"};
  // The second pass repeats both requests after a restart. Of the 1300 coins 50 are left at the
  // end, so the two items cost 1250 together and were charged once.
  for (int sending = 0; sending < 2; ++sending) {
    EXPECT_EQ(ErrorOf(Send(cosmetic)), "");
    EXPECT_EQ(Read<EconomyEnvelope>(Send(hints)).hints, 5);
    server.Restart();
  }

  // With 50 coins left, the rows that lack coins are short of the price. A request id belongs to
  // the command that first carried it, so using it for another item is refused. Send fills in an
  // id where a row has none, which keeps a missing id from hiding the error that the row is about.
  const std::pair<EconomyCommand, const char*> refusals[] = {
      {{.kind = "purchase", .itemId = "chip_pulse"}, "already_owned"},
      {{.kind = "purchase", .itemId = "shape_notched"}, "insufficient_coins"},
      {{.kind = "purchase", .itemId = "chip_gold"}, "item_unknown"},
      {{.kind = "purchase", .requestId = cosmetic.requestId, .itemId = "shape_hex"}, "request_reused"},
      {{.kind = "hint-pack", .packId = "hint_1"}, "insufficient_coins"},
      {{.kind = "equip", .itemId = "shape_notched"}, "item_not_owned"},
      {{.owner = "someone else", .kind = "equip", .itemId = "chip_pulse"}, "owner_mismatch"},
      {{.kind = "equip", .requestId = "short", .itemId = "chip_pulse"}, "request_invalid"},
      {{.kind = "grant"}, "request_invalid"},
  };
  for (const auto& [command, error] : refusals) {
    EXPECT_EQ(ErrorOf(Send(command)), error) << ToJson(command);
  }
  EXPECT_EQ(Wallet(), (WalletBalance{50, 5}));
}

TEST_F(Shop, DressesThePlayerInWhatTheyOwn) {
  const auto choose = [&](const char* skin) {
    return server.Post("/api/account/appearance", Networking::AppearanceRequest{skin}, anna.token);
  };
  // A new player may wear mint but not amber. Only a shape is bought and equipped below, so the
  // chip in the result is the one worn from the start.
  EXPECT_EQ(ErrorOf(choose("amber")), "skin_locked");
  EXPECT_EQ(ErrorOf(choose("mint")), "");
  server.Grant("anna", 500);
  Send({.kind = "purchase", .itemId = "shape_notched"});
  Send({.kind = "equip", .itemId = "shape_notched"});
  EXPECT_EQ(ToJson(*AccountOf(anna).appearance),
            ToJson(Networking::PlayerAppearance{"shape_notched", "chip_classic", "mint", "#a9c5ab"}));
}

TEST_F(Shop, TakesOnlyAGrantThatFitsAndAnnouncesIt) {
  // The name is found in spite of the leading space and the capital letter.
  server.Grant(" Anna", 30, 2);
  EXPECT_THROW(server.Grant("nobody", 1), std::invalid_argument);
  // A grant is taken whole or not at all: the 5 hints next to the invalid -1 coins are not added
  // either. MaxBalance is refused because the 30 coins already there would push the sum past it.
  EXPECT_THROW(server.Grant("anna", -1, 5), std::invalid_argument);
  EXPECT_THROW(server.Grant("anna", Core::MaxBalance), std::invalid_argument);
  EXPECT_EQ(Wallet(), (WalletBalance{30, 2}));

  const auto items = Read<Networking::NotificationSnapshot>(server.Get("/api/notifications", anna.token)).items;
  // One grant of both coins and hints makes two notices, and the refused grants make none.
  ASSERT_EQ(items.size(), 2U);
  EXPECT_EQ(items[1].type, "grant");
  EXPECT_EQ(items[1].reward->kind, "coins");
  EXPECT_EQ(items[1].reward->amount, 30);
}

class Videos : public ServerTest {
 protected:
  Server::Reply TryBegin(const std::string& purpose, const std::string& runId = "") {
    return server.Post("/api/ads/attempt", Networking::RewardedBegin{server.NewId(), purpose, runId}, anna.token);
  }
  RewardedAttempt Begin(const std::string& purpose, const std::string& runId = "") {
    return Read<RewardedEnvelope>(TryBegin(purpose, runId)).attempt.value();
  }
  // The player is given apart from the attempt, so that a test can try to end an attempt of
  // someone else.
  Server::Reply End(const std::string& how, const RewardedAttempt& attempt, const TestPlayer& player) {
    return server.Post("/api/ads/" + how, Networking::RewardedCompletion{attempt.id}, player.token);
  }
};

TEST_F(Videos, PayCoinsOnceForTheDayOfTheAttempt) {
  // An attempt counts for the day on which it began. The watched one is completed a day later,
  // pays 50 coins for the first day and leaves the second day's video claimable. The spare one
  // belongs to the same first day, so it is refused. A new attempt then pays for the second day,
  // which makes 100 in all.
  const RewardedAttempt watched = Begin("daily");
  const RewardedAttempt spare = Begin("daily");
  const RewardedAttempt cancelled = Begin("daily");
  EXPECT_EQ(ErrorOf(End("cancel", cancelled, anna)), "");
  EXPECT_EQ(ErrorOf(End("complete", cancelled, anna)), "attempt_cancelled");
  EXPECT_EQ(ErrorOf(End("complete", watched, server.Register("boris"))), "attempt_unknown");

  clock.Advance(SecondsPerDay);
  const auto paid = Read<RewardedResult>(End("complete", watched, anna));
  EXPECT_FALSE(paid.alreadyClaimed);
  EXPECT_TRUE(paid.ads->dailyClaimable);
  server.Restart();
  const auto repeated = Read<RewardedResult>(End("complete", watched, anna));
  EXPECT_TRUE(repeated.alreadyClaimed);
  EXPECT_EQ(repeated.coins, 50);
  EXPECT_EQ(ErrorOf(End("complete", spare, anna)), "already_claimed");
  EXPECT_EQ(ErrorOf(End("cancel", watched, anna)), "already_claimed");

  EXPECT_FALSE(Read<RewardedResult>(End("complete", Begin("daily"), anna)).ads->dailyClaimable);
  EXPECT_EQ(ErrorOf(TryBegin("daily")), "already_claimed");
  EXPECT_EQ(Wallet().coins, 100);
}

TEST_F(Videos, GiveAHintThatCountsAgainstTheRunOnlyOnceWatched) {
  EXPECT_EQ(ErrorOf(TryBegin("hint", "no such run")), "run_unknown");
  // Both runs solve the same level. The completed hint keeps the first out of cleanBest, and the
  // cancelled one leaves the second clean, which gives the single entry. No move was made before
  // the hint, so it names the first chip of the solution, and the wallet gets nothing.
  const auto helped = OpenCampaign(1);
  const auto result = Read<RewardedResult>(End("complete", Begin("hint", helped.id), anna));
  EXPECT_EQ(result.chipId, Level(1).solution[0]);
  EXPECT_EQ(result.wallet, WalletBalance{});
  EXPECT_TRUE(Solve(helped).progression->client.cleanBest.empty());

  const auto unhelped = OpenCampaign(1);
  End("cancel", Begin("hint", unhelped.id), anna);
  EXPECT_EQ(Solve(unhelped).progression->client.cleanBest.size(), 1U);
}

}  // namespace
}  // namespace Vusk::Testing
