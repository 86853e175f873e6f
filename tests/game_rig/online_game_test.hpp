// The fixture of a whole-game test with the real server and two players. Link vusk_online_game_rig.
#pragma once

#include <gtest/gtest.h>

#include "base/date.hpp"
#include "server/wallet/ledger.hpp"
#include "tests/game_rig/game_phone.hpp"
#include "tests/server_rig/world_server.hpp"

namespace Vusk::Testing {

/// A phone stays off until it is launched. An error in any log, or a coin that the server cannot account for, fails the
/// test. Neither phone's clock agrees with the server's, so a screen that reads the phone's where the server's is meant
/// shows the difference.
class OnlineGameTest : public testing::Test {
 protected:
  static constexpr std::int64_t AnnaAheadMillis = 7 * MillisPerMinute;
  static constexpr std::int64_t BorisAheadMillis = -5 * MillisPerMinute;

  explicit OnlineGameTest(Server::Options options = {}) : server(world, std::move(options)) {
    anna.clock.offsetMillis = AnnaAheadMillis;
    boris.clock.offsetMillis = BorisAheadMillis;
  }

  void TearDown() override {
    for (const RecordedLog* log : {&server.log, &anna.log, &boris.log}) {
      EXPECT_EQ(log->errors, std::vector<std::string>());
    }
    if (server.Running()) {
      const Server::LedgerTotals coins = server.Coins();
      EXPECT_EQ(coins.issued, coins.withPlayers + coins.inEscrow);
    }
  }

  /// Registers the account with that many coins, launches the phone's game and signs it in.
  TestPlayer LaunchSignedIn(GamePhone& phone, const std::string& username, int coins = 0) {
    TestPlayer player = server.Register(username);
    if (coins > 0) {
      server.Grant(username, coins);
    }
    phone.Launch();
    phone.SignIn(username, ServerRig::Password);
    return player;
  }

  World world;
  WorldServer server;
  GamePhone anna{world};
  GamePhone boris{world};
};

}  // namespace Vusk::Testing
