/*
 * Turns the events and flags of the game's clients into routines that a scenario can await. An
 * exchange starts its request and then waits through Await, which passes the condition, the time
 * limit and the stage name on to the scenario. LeaveRoom is the exception: it hands the pending
 * answer to its caller.
 */
#include "self-checks/harness/game_driver.hpp"

#include "rooms/lobby/room_bridge.hpp"
#include "self-checks/interface/mobile_ui_validation.hpp"

namespace Vusk::QA {

GameDriver::GameDriver(Scenario& owner, UI::VuskApp& game)
    : scenario(owner), host(owner.host), app(game), account(game.Account()), rooms(game.Rooms()) {}

Routine GameDriver::Await(Scenario::Condition condition, double seconds, std::string stage,
                          Scenario::Details details) const {
  return scenario.Await(std::move(condition), seconds, std::move(stage), std::move(details));
}

void GameDriver::Press(const std::string& label) const {
  MobileUiValidation::PressLabel(app, label);
}

// The parameters are taken by value because the routine's frame must keep them across the wait,
// when a caller's temporaries may be gone.
Routine GameDriver::Register(Networking::Credentials credentials, std::string stage) const {
  account.Register(credentials.username, credentials.password, credentials.name);
  co_await Await([&] { return account.IsSignedIn() && !account.Busy(); }, 35, stage);
}

RoutineOf<Networking::GuestImportSummary> GameDriver::ImportGuest(std::vector<Core::GuestReplay> journals,
                                                                  double seconds, std::string stage) const {
  const Outcome<Networking::GuestImportSummary> summary;
  // Subscribed before the request goes out, so that even an immediate answer is caught.
  const Subscription listening = account.GuestImportCompleted.Subscribe(summary.Receiver());
  account.ImportGuest(journals);
  co_await Await([&] { return summary.Arrived() && !account.Busy() && !account.HasGuestImport(); }, seconds, stage);
  co_return summary.Value();
}

// Closes the room on the screen without waiting for the answer. The receiver shares its slot with
// the Outcome, so the answer still arrives if the Departure is moved.
GameDriver::Departure GameDriver::LeaveRoom() const {
  Departure departure;
  departure.subscription = rooms.RoomLeaveCompleted.Subscribe(departure.acknowledged.Receiver());
  rooms.Leave();
  app.Bridge().OnRoomClosed("");
  return departure;
}

const Networking::AccountProgression& GameDriver::Progression() const {
  return account.Progression() ? *account.Progression() : throw CheckFailed("The account has no verified progress");
}

const Core::EconomyState& GameDriver::Economy() const {
  return account.Economy() ? *account.Economy() : throw CheckFailed("The account has no wallet");
}

// Refers to the game's own snapshot, not a copy, so fetch it again after a wait.
const Networking::RoomSnapshot& GameDriver::Room() const {
  return app.room ? *app.room : throw CheckFailed("The game holds no room");
}

}  // namespace Vusk::QA
