// Plays the current cup over the server's routes, for any number of players who have no game.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "account/wire/cup.hpp"
#include "account/wire/featured_request.hpp"
#include "tests/server_rig/server_rig.hpp"

namespace Vusk::Server::Cups {
struct Bout;
}

namespace Vusk::Testing {

class CupHall {
 public:
  explicit CupHall(ServerRig& rig) : server(rig) {}

  /// Registers an account, grants it just the bid and the entry fee, and bids: in the cup that it is shown, or, once
  /// that has ended, in the next one, which it asks for as the game's «Следующий кубок» does.
  TestPlayer Enter(const std::string& username, int bid = 500);
  /// "rival0", "rival1" and so on, who rank in that order. They give no orders unless the test does.
  std::vector<TestPlayer> EnterRivals(int count, int bid = 500);

  Networking::CupEnvelope Envelope(const TestPlayer& player);
  Networking::CupSnapshot View(const TestPlayer& player) { return Envelope(player).cup.value(); }
  Networking::CupSelf Self(const TestPlayer& player) { return View(player).self.value(); }
  Networking::CupMatch Match(const TestPlayer& player);

  /// `command` is "bid", "support" or "order". The request gets a fresh id unless it has one.
  Server::Reply Send(const TestPlayer& player, const std::string& command, Networking::FeaturedRequest request);
  /// For the present round of the player's match.
  Server::Reply Order(const TestPlayer& player, const std::string& type, int power = 0, int lane = 1);
  Server::Reply Tap(const TestPlayer& player, int chipId);
  /// The shortest win from the player's present tie-break board.
  std::vector<int> TieSolution(const TestPlayer& player);

  /// Short cuts past the rules, for a bout that is being fought. The player wins when its round has been revealed.
  void FellOpponentOf(const TestPlayer& player);
  void StartTieBreakOf(const TestPlayer& player);

 private:
  void EditBout(const TestPlayer& player, const std::function<void(Server::Cups::Bout&, std::int64_t now)>& edit);

  ServerRig& server;
};

}  // namespace Vusk::Testing
