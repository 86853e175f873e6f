// The shared album of a weekly co-op room.
#pragma once

#include "app/controller.hpp"

namespace Vusk::UI {

class TeamAlbum : public Controller {
 public:
  using Controller::Controller;

  void BuildTeamAlbum(const Ref<Node>& parent);
  void RefreshTeamAlbum();

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
