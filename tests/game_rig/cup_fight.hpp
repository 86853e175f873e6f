// A phone's player in the first bout of the current cup, for the tests and benchmarks that watch its rounds replayed.
#pragma once

#include <cstdint>

#include "cups/cup/cup_screen.hpp"
#include "cups/cup/cup_state.hpp"
#include "tests/game_rig/game_phone.hpp"
#include "tests/server_rig/cup_hall.hpp"

namespace Vusk::Testing {

/// The player bids 600 against fifteen rivals and meets the last of them, who gives only the orders given for it here.
class CupFight {
 public:
  CupFight(ServerRig& server, World& world, GamePhone& phone) : hall(server), world(world), phone(phone) {}

  /// Signs the launched phone in and opens the cup, past its registration, until the game asks for an order.
  void Begin() {
    phone.SignIn(player.username, ServerRig::Password);
    phone.App().Cup().OpenLighthouseCup();
    SkipTo(hall.View(player).registrationEndsAt);
    SkipTo(hall.View(player).stageStartsAt);
    phone.WaitForText("Подготовь приказ");
  }

  [[nodiscard]] bool Revealing() const { return UI::InResolution(*phone.App().Cup().State().MyCupMatch()); }

  /// Both fighters gather energy, and in the next round a strike breaks through a shield: between them, every effect.
  void PlayToNextReveal() {
    const Networking::CupMatch match = hall.Match(player);
    if (match.round % 2 == 0) {
      hall.Order(player, Networking::CupOrderType::Strike, 2);
      hall.Order(rival, Networking::CupOrderType::Shield);
    }
    SkipTo(match.roundEndsAt - 200);
    phone.WaitFor("the reveal", [&] { return Revealing(); });
  }

 private:
  void SkipTo(std::int64_t time) { world.clock.Advance(static_cast<double>(time - world.clock.UtcMillis()) / 1000); }

  CupHall hall;
  World& world;
  GamePhone& phone;
  const TestPlayer player = hall.Enter("anna", 600);
  const TestPlayer rival = hall.EnterRivals(15).back();
};

}  // namespace Vusk::Testing
