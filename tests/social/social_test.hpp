// The fixture of the account's screens: Anna's phone, and the steps that several tests take on it.
#pragma once

#include <fmt/format.h>

#include "account/account_client.hpp"
#include "server/services.hpp"
#include "tests/game_rig/online_game_test.hpp"

namespace Vusk::Testing {

class SocialTest : public OnlineGameTest {
 protected:
  [[nodiscard]] UI::VuskApp& App() const { return anna.App(); }
  [[nodiscard]] Networking::AccountClient& Account() const { return App().Account(); }

  /// Lets the requests that follow a sign-in or a press come back, and a toast go.
  void Settle() { world.Run(4); }

  void OpenAccountSheet() { anna.Press("IconButton Person"); }

  /// Wins the level by hand and returns to the home screen.
  void Win(int level) {
    anna.OpenLevel(level);
    anna.SolveBoard();
    anna.WaitForSheet("solo");
    anna.Back();
    anna.Back();
  }
};

}  // namespace Vusk::Testing
