// What the room client fetches for everyone alike: the server's configuration and the week's expedition.
#pragma once

#include "rooms/client/room_feature.hpp"

namespace Vusk::Networking {

class ServerContent : RoomFeature {
 public:
  using RoomFeature::RoomFeature;

  Routine LoadConfig();
  void LoadWeeklyRequested();

 private:
  Routine LoadWeekly();
};

}  // namespace Vusk::Networking
