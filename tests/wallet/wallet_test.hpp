// The fixtures of the wallet's tests, and what they ask of the screen.
#pragma once

#include "account/account_client.hpp"
#include "platform/host/host.hpp"
#include "player/wallet/player_wallet.hpp"
#include "tests/game_rig/game_test.hpp"
#include "tests/game_rig/online_game_test.hpp"
#include "ui/toolkit.hpp"

namespace Vusk::Testing {

using Balance = Core::WalletBalance;

inline Balance BalanceOn(const GamePhone& phone) {
  return {.coins = phone.App().Wallet().WalletCoins(), .hints = phone.App().Wallet().WalletHints()};
}

/// The nodes on show whose names begin with the prefix.
inline std::vector<Ref<Node>> NodesNamed(const GamePhone& phone, std::string_view prefix,
                                         Search search = Search::ActiveOnly) {
  std::vector<Ref<Node>> nodes = phone.App().safeRoot->Subtree(search);
  std::erase_if(nodes, [&](const Ref<Node>& node) { return !node->Name().starts_with(prefix); });
  return nodes;
}

/// Anna, signed in and on the home screen.
class CloudWalletTest : public OnlineGameTest {
 protected:
  UI::VuskApp& SignIn(int coins = 0) {
    player = LaunchSignedIn(anna, "anna", coins);
    world.Run(1);  // For the requests that follow a sign-in.
    WaitUntilIdle();
    return anna.App();
  }

  void WaitUntilIdle() {
    world.Frames(2);
    const Networking::AccountClient& account = anna.App().Account();
    anna.WaitFor("an idle client", [&] { return !account.Busy() && !account.QuestsBusy(); });
    world.Frames(2);
  }

  /// Pays on the server, and has the game learn of it.
  void Grant(int coins, int hints) {
    server.Grant("anna", coins, hints);
    anna.App().Account().Refresh();
    WaitUntilIdle();
  }

  /// Both the screen and the server.
  void ExpectBalance(Balance expected) {
    EXPECT_EQ(BalanceOn(anna), expected);
    EXPECT_EQ(server.WalletOf("anna"), expected);
  }

  TestPlayer player;
};

}  // namespace Vusk::Testing
