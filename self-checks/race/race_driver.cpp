/*
 * Gives the race stages their readings of the wallet and the race counters, each taken from the
 * app at the moment of the call, and condenses the race's state into one line for logs and timeout
 * messages.
 */
#include "self-checks/race/race_driver.hpp"

#include <fmt/format.h>

#include "core/puzzle/puzzle_engine.hpp"
#include "player/wallet/player_wallet.hpp"
#include "rooms/race/race_hud.hpp"

namespace Vusk::QA {

using Networking::RoomSnapshot;

int RaceDriver::WalletCoins() const {
  return app.Wallet().WalletCoins();
}

int RaceDriver::WalletHints() const {
  return app.Wallet().WalletHints();
}

int RaceDriver::RaceCompleted() const {
  return app.Race().RaceCompleted();
}

int RaceDriver::RaceTotalMoves() const {
  return app.Race().RaceTotalMoves();
}

// Usable without a room too: the mode, screen and counters come from the app, while the room's
// values are left blank and the board reads null.
std::string RaceDriver::RaceDetails() const {
  const std::optional<RoomSnapshot>& room = app.room;
  // Takes a pointer to a member, so one test for a missing room serves all the printed room
  // fields.
  const auto ofRoom = [&](auto field) { return room ? fmt::to_string((*room).*field) : ""; };
  return fmt::format(
      "mode={} screen={} busy={} status={} matchStatus={} field={} revision={} stageMoves={} totalMoves={} "
      "completed={} board={}",
      UI::ModeName(app.mode), app.gameVisible ? "game" : "home", app.BoardBusy() ? "True" : "False",
      ofRoom(&RoomSnapshot::status), ofRoom(&RoomSnapshot::matchStatus), ofRoom(&RoomSnapshot::levelIndex),
      ofRoom(&RoomSnapshot::revision), app.moves, RaceTotalMoves(), RaceCompleted(),
      room && room->board ? Core::PuzzleEngine::StateKey(*room->board) : "null");
}

}  // namespace Vusk::QA
