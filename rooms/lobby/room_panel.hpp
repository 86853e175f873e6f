// The content of the room lobby: creating and joining a room, or the room that is held.
#pragma once

#include "app/controller.hpp"

namespace Vusk::UI {

class RoomPanel : public Controller {
 public:
  using Controller::Controller;

  void BuildRoomPanel(const Ref<Node>& parent);

  /// The seat summary of the open lobby, which the game screen keeps current.
  Ref<TextLabel> roomInfoText;

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
