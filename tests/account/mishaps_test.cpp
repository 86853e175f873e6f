/*
 * Plays 800 random steps of logins, runs, purchases, imports and rewarded videos while requests
 * and file changes fail at random, then heals both and checks that each account settles. The
 * seeded dice decide the acts, the faults and the pauses, so a seed stands for one scenario.
 * Afterwards no work may remain pending, and the coins missing from the wallet must be explained
 * by the hint packs that were asked for.
 */
#include <span>

#include "base/lists.hpp"
#include "tests/account/account_test.hpp"

namespace Vusk::Networking {
namespace {

/// A restless player on a bad network and a bad disk, in an order that the seed decides.
class Mishaps : public AccountTest, public testing::WithParamInterface<int> {
 protected:
  static constexpr int Coins = 100000;
  static constexpr int PackPrice = 60;

  Fault SomeFault() {
    const Fault faults[] = {Fault::LoseRequest(), Fault::LoseReply(), Fault::Garbage(),
                            Fault::Answer(503),   Fault::Delay(1),    Fault::DelayRequest(1)};
    // About one request in five is disturbed, which gives each of the six faults roughly a 3%
    // share. Between includes both ends, hence the - 1.
    return dice.Fraction() < 0.2 ? faults[dice.Between(0, Count(std::span(faults)) - 1)] : Fault{};
  }

  void Act() {
    AccountClient& client = Client();
    const Core::Level& level = Level(dice.Between(1, 3));
    // Often empty or out of date by design of the dice: the rewarded calls below must cope with an
    // attempt that does not exist.
    const std::string attemptId = client.PendingRewardedAttemptId();
    const std::vector<std::function<void()>> acts = {
        [&] { client.Login(dice.Between(0, 1) == 0 ? "anna" : "boris", Password); },
        [&] { dice.Between(0, 3) == 0 ? client.Logout() : client.Sync(); },
        [&] { dice.Between(0, 3) == 0 ? Crash() : client.Sync(); },
        [&] { dice.Between(0, 9) == 0 ? RevokeToken() : client.CancelRun(); },
        [&] { client.BeginRun(level); },
        [&] { Solve(level.id); },
        [&] { Dawdle(1); },
        [&] { client.RequestHint({}); },
        [&] { client.RequestDaily({}); },
        [&] { client.ImportGuest({{"campaign", level.id, {{"move", level.solution.front()}}}}); },
        [&] { client.PurchaseHints("hint_1", {}); },
        [&] { client.RequestQuests({}); },
        [&] { client.RefreshRewarded({}); },
        [&] { client.BeginRewarded("hint", {}); },
        [&] { client.MarkAndCompleteRewarded(attemptId, {}); },
        [&] { client.RetryPendingRewarded({}); },
        [&] { client.CancelRewarded(attemptId, {}); },
        [&] { client.SynchronizeAppearance("ink", {}); },
        [&] { client.LoadPlayerProfile(); }};
    // Each of the 19 acts is equally likely. The inner dice make some rarer: a restart comes up
    // about once in 76 steps, so some ten times in a run.
    acts[dice.Between(0, Count(acts) - 1)]();
  }

  /// How many different packs the player's game has asked to buy.
  int PacksAskedFor(const Testing::TestPlayer& player) const {
    // A retry repeats its body and collapses in the set, while a new purchase adds an entry. The
    // player's id in the body tells the two accounts apart.
    std::set<std::string> bodies;
    for (const HttpRequest& request : phone.network.Sent("/hint-pack")) {
      if (request.body->find(player.id) != std::string::npos) {
        bodies.insert(*request.body);
      }
    }
    return Count(bodies);
  }

  SeededRandom dice{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(Mishaps, LeaveNothingStuckAndChargeNothingTwice) {
  const Testing::TestPlayer players[] = {server.Register("anna"), server.Register("boris")};
  for (const auto& player : players) {
    server.Grant(player.username, Coins);
  }
  phone.network.faults = [this](const HttpRequest&) { return SomeFault(); };
  phone.files.fails = [this](FileOperation operation, const std::string&) {
    // Reads are spared; other file operations fail one time in fifty.
    return operation != FileOperation::Read && dice.Fraction() < 0.02;
  };
  for (int step = 0; step < 800; ++step) {
    Act();
    // With so few frames between acts, and sometimes none, requests overlap with the next acts.
    world.Frames(dice.Between(0, 4));
  }

  phone.network.StopFailing();
  phone.files.StopFailing();
  world.Run(20);
  for (const auto& player : players) {
    ASSERT_FALSE(Client().Busy());
    Client().Logout();
    Login(player.username);
    world.Run(20);
    // The two calls complement each other: an attempt already watched can be confirmed but not
    // cancelled, and one not watched can be cancelled.
    Client().RetryPendingRewarded({});
    Client().CancelRewarded("", {});
    world.Run(20);
    EXPECT_EQ(Client().PendingCount(), 0);
    EXPECT_FALSE(Client().HasPendingRewarded() || Client().HasGuestImport());

    const Core::WalletBalance wallet = server.WalletOf(player.username);
    // For example, 3 first clears at 5 coins and a wallet of 99895 give 100000 + 15 - 99895 = 120,
    // which is two packs. A pack charged twice would push the quotient above the number of
    // distinct requests.
    const int spent = Coins + Core::FirstClearCoins * Count(Client().Progression()->client.best) - wallet.coins;
    EXPECT_EQ(Client().Economy()->wallet, wallet);
    EXPECT_EQ(spent % PackPrice, 0);
    EXPECT_LE(spent / PackPrice, PacksAskedFor(player));
  }
}

// The end of Range is exclusive, so the seeds are 1 to 5.
INSTANTIATE_TEST_SUITE_P(Seeds, Mishaps, testing::Range(1, 6));

}  // namespace
}  // namespace Vusk::Networking
