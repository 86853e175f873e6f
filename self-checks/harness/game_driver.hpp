// The running game as a scenario drives it: the application, its clients, and the exchanges that all scenarios make.
#pragma once

#include <string>
#include <vector>

#include "account/account_client.hpp"
#include "account/wire/credentials.hpp"
#include "app/vusk_app.hpp"
#include "rooms/client/room_client.hpp"
#include "self-checks/harness/outcome.hpp"
#include "self-checks/harness/scenario.hpp"

namespace Vusk::QA {

/// The base of a scenario's steps, which live in its routine and hold the state of the run.
class GameDriver {
 public:
  GameDriver(Scenario& owner, UI::VuskApp& game);

 protected:
  Routine Await(Scenario::Condition condition, double seconds, std::string stage, Scenario::Details details = {}) const;
  Routine Capture(std::string name) const { return scenario.Capture(std::move(name)); }
  /// Clicks the open sheet's button with exactly this caption.
  void Press(const std::string& label) const;

  /// Waits until the new account is signed in and the client is idle.
  Routine Register(Networking::Credentials credentials, std::string stage) const;
  /// Waits until the import has been answered and the client is idle.
  RoutineOf<Networking::GuestImportSummary> ImportGuest(std::vector<Core::GuestReplay> journals, double seconds,
                                                        std::string stage) const;

  /// Leaves the room that is held for the home screen. Gives the server's answer for as long as it is kept.
  struct Departure {
    Outcome<bool> acknowledged;
    Subscription subscription;
  };
  [[nodiscard]] Departure LeaveRoom() const;

  /// These three throw CheckFailed when the game holds no such thing.
  [[nodiscard]] const Networking::AccountProgression& Progression() const;
  [[nodiscard]] const Core::EconomyState& Economy() const;
  [[nodiscard]] const Networking::RoomSnapshot& Room() const;
  /// "" outside a room.
  [[nodiscard]] std::string CurrentRoomCode() const { return app.CurrentRoomCode(); }

  Scenario& scenario;
  Host& host;
  UI::VuskApp& app;
  Networking::AccountClient& account;
  Networking::RoomClient& rooms;
};

}  // namespace Vusk::QA
