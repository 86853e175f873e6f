// The one room that is held: its requests, its polling, the snapshots that come back, and leaving it.
#pragma once

#include <optional>
#include <string>

#include "account/flow/busy_flag.hpp"
#include "account/flow/due_timer.hpp"
#include "account/wire/room_requests.hpp"
#include "rooms/client/room_feature.hpp"
#include "rooms/client/session/room_session_store.hpp"

namespace Vusk::Networking {

/// Whose token a request carries.
enum class RoomAuth { None, Account, Room };

class RoomSession : RoomFeature {
 public:
  using RoomFeature::RoomFeature;

  /// Both are empty while no room is held.
  [[nodiscard]] const std::string& Code() const { return code; }
  [[nodiscard]] const std::string& Token() const { return token; }
  /// The last accepted snapshot; a restored room has none until its first poll.
  [[nodiscard]] const std::optional<RoomSnapshot>& Current() const { return current; }
  /// Whether a create, a join or an action that runs alone is under way.
  [[nodiscard]] bool ActionBusy() const;
  /// Whether the signed-in account has a stored room of which nothing is known yet.
  [[nodiscard]] bool Resuming() const;

  /// Takes up the stored room: a guest's at once, an account's when that account is signed in.
  void Restore();
  void ResumeForAccount();
  void ForgetPendingSession() { pendingSession.reset(); }
  /// Holds and stores a seat that the server has just given. Receive shows its room.
  void Adopt(const std::string& roomToken, const RoomSnapshot& room, const std::string& accountId);
  void Leave();
  /// Leaves a room that the server no longer has, and sends the player home.
  void Close(const std::string& message);

  /// Waits for its turn, sends the request and reports a failure to the player. Nothing when the room was left, or a
  /// deletion of the account began, on the way.
  RoutineOf<std::optional<Response>> Request(std::string path, std::optional<std::string> body, RoomAuth auth);
  void PollWhenDue();
  void PollNow() { nextPoll.Wake(); }
  /// After a pause: no move counts until a fresh snapshot has arrived.
  void CatchUp();
  void Act(const std::string& type, int chipId, int revision);

  /// Receives the snapshot in a successful reply, or reports that it is unusable.
  void ParseSnapshot(const Response& response);
  /// Takes a normalised, valid snapshot fresh from the server.
  void Receive(const RoomSnapshot& snapshot);
  /// Brings the held room back on screen.
  void ShowAgain();

  /// Moves on with every leave. A routine notes it, and drops its result when it differs.
  int generation = 0;
  /// Keeps the requests of the room and of its move buffer to one at a time.
  BusyFlag requestBusy;
  /// Held by a create, a join or a co-op action.
  BusyFlag actionBusy;

 private:
  void Resume(const StoredRoomSession& session);
  [[nodiscard]] bool OnScreen() const;
  [[nodiscard]] std::string BearerFor(RoomAuth auth) const;
  void RefreshWalletIfStale(const RoomSnapshot& snapshot) const;
  Routine Poll();
  Routine SendAction(ActionBody action);
  Routine NotifyLeft(std::string leftCode, std::string leftToken, bool stakeHeld, std::string owner,
                     bool raceStarted = false);

  std::string code;
  std::string token;
  std::optional<RoomSnapshot> current;
  std::optional<StoredRoomSession> pendingSession;
  RoomSessionStore store{host};
  RoomSessionStore leftStore{host, RoomSessionStore::LeftSessionKey};
  DueTimer nextPoll{host};
};

}  // namespace Vusk::Networking
