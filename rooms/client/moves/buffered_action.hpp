// A duel action that the server has not acknowledged yet, and the room as such actions will leave it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "account/wire/room_requests.hpp"

namespace Vusk::Networking {

inline constexpr int MaxBufferedActions = 24;

struct BufferedAction {
  std::string type;
  std::string actionId;
  /// Resent byte for byte.
  std::string body;
  /// The state keys before and after the action. Only the server knows what an undo leads to.
  std::string beforeBoard;
  std::string expectedBoard;
  int chipId = 0;
  int levelIndex = 0;
  int expectedRevision = 0;
  VUSK_FIELDS(type, actionId, body, beforeBoard, expectedBoard, chipId, levelIndex, expectedRevision)
};

struct BufferedActions {
  std::string code;
  /// Oldest first.
  std::vector<BufferedAction> actions;
  VUSK_FIELDS(code, actions)
};

BufferedAction MakeBufferedAction(const ActionBody& request, const Core::BoardState& before,
                                  const std::optional<Core::BoardState>& expected);
bool ValidBufferedAction(const BufferedAction& action);
/// Whether the actions fit the buffer, are valid, and each starts where the one before it ends.
bool ValidActionChain(const std::vector<BufferedAction>& actions);

/// Whether the room is a duel whose board is being played.
bool TakesMoves(const RoomSnapshot& room);
/// The room, which takes moves, after the actions. Nothing when they no longer fit it.
std::optional<RoomSnapshot> Predict(RoomSnapshot room, const std::vector<BufferedAction>& actions);
/// Whether the reply to the action shows just what was expected of it.
bool ConfirmsPrediction(const RoomSnapshot& reply, const BufferedAction& action);

}  // namespace Vusk::Networking
