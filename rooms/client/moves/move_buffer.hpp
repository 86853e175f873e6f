// Duel moves that show at once and count exactly once: each is stored, then sent under one id until it is answered.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "account/flow/busy_flag.hpp"
#include "rooms/client/moves/move_store.hpp"
#include "rooms/client/room_feature.hpp"

namespace Vusk::Networking {

class MoveBuffer : RoomFeature {
 public:
  using RoomFeature::RoomFeature;

  [[nodiscard]] bool CanQueueMove() const;
  void EnqueueMove(int chipId);
  /// An undo or a reset, which is not predicted and blocks input until it is answered.
  void EnqueueAuthoritativeAction(const std::string& type, int chipId, int revision);
  /// The held room as the buffer will leave it; null without a room, or when the buffer no longer fits it.
  [[nodiscard]] const RoomSnapshot* PredictedRoom() const;

  [[nodiscard]] bool Empty() const { return roomActions.empty(); }
  [[nodiscard]] bool Draining() const { return static_cast<bool>(actionWorker); }
  /// Whether the oldest action must be answered before the player may do anything else.
  [[nodiscard]] bool RunsAlone() const;

  /// The frame step: takes back the stored actions of a resumed room, and keeps the buffer draining.
  void ResumeRoomActions();
  /// Keeps the buffer in step with the snapshot that the session has just accepted.
  void FollowSnapshot();
  void MarkUncertain() { inputUncertain = true; }
  void ClearRoomActions();

 private:
  /// False when the action could not be stored, and so does not count.
  bool Append(BufferedAction action);
  void DropAll();
  /// Follows every change of the list.
  bool SaveRoomActions();
  void Repredict();

  void StartWorker();
  Routine DrainRoomActions();
  /// Sends the oldest action until the server has answered it, or it has left the buffer.
  Routine DeliverOldest();
  RoutineOf<Response> Post(std::string body);
  [[nodiscard]] std::optional<RoomSnapshot> Acknowledgement(const Response& response,
                                                            const BufferedAction& action) const;
  void Acknowledge(const BufferedAction& action, const RoomSnapshot& reply);
  Routine BackOff(int failures);
  Routine Reject(Response response);

  std::vector<BufferedAction> roomActions;
  MoveStore store{host};
  /// Made anew whenever the buffer or the held snapshot changes, since the screen asks for it every frame.
  std::optional<RoomSnapshot> predictionCache;
  BusyFlag actionWorker;
  RoutineHandle worker;
  /// The board on screen may not be the server's, so no move is taken.
  bool inputUncertain = false;
  /// The stored copy matches the list. Nothing is sent while it does not.
  bool bufferDurable = true;
  /// The room whose stored actions have been looked for.
  std::string loadedInputCode;
};

}  // namespace Vusk::Networking
