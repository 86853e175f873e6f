// The fixture of the room tests: two accounts with 100 coins each, and ways to bring them to play.
#pragma once

#include <string>

#include "account/wire/notifications.hpp"
#include "account/wire/player_profile.hpp"
#include "tests/server/server_test.hpp"
#include "tests/server_rig/room_seat.hpp"

namespace Vusk::Testing {

class RoomsTest : public ServerTest {
 protected:
  static constexpr double Countdown = 3;
  static constexpr double RaceIntermission = 0.8;
  static constexpr double StageIntermission = 3;
  static constexpr bool Ranked = true;

  RoomsTest() {
    server.Grant("anna", 100);
    server.Grant("boris", 100);
  }

  void Start(const std::string& duelType, bool ranked = false) {
    guest.Join(host.Create(duelType, ranked).code);
    clock.Advance(Countdown);
  }

  /// Solves so many fields without a wasted tap, waiting out the intermission after each.
  void Solve(RoomSeat& seat, int fields) {
    for (int field = 0; field < fields; ++field) {
      clock.Advance(seat.SolveField().duelType == "race" ? RaceIntermission : StageIntermission);
    }
  }

  /// Lets time pass while the given seats keep polling.
  void Wait(int seconds, std::initializer_list<RoomSeat*> present) {
    for (int waited = 0; waited < seconds; waited += 10) {
      clock.Advance(10);
      for (RoomSeat* seat : present) {
        seat->Poll();
      }
    }
  }

  [[nodiscard]] std::pair<int, int> Coins() const {
    return {server.WalletOf("anna").coins, server.WalletOf("boris").coins};
  }
  Networking::AccountProgression ProgressionOf(const TestPlayer& player) {
    return AccountOf(player).progression.value();
  }
  std::vector<Networking::PlayerHistoryItem> HistoryOf(const TestPlayer& player) {
    return Read<Networking::PlayerProfileEnvelope>(server.Get("/api/profile", player.token)).history.value().items;
  }
  /// Newest first, without the grants.
  std::vector<Networking::PlayerNotification> InboxOf(const TestPlayer& player) {
    auto items = Read<Networking::NotificationSnapshot>(server.Get("/api/notifications", player.token)).items;
    std::erase_if(items, [](const auto& item) { return item.type == "grant"; });
    return items;
  }

  TestPlayer boris = server.Register("boris", "Борис");
  RoomSeat host{server, anna};
  RoomSeat guest{server, boris};
};

}  // namespace Vusk::Testing
