// What the self-checks see inside the room client.
#pragma once

#include "rooms/client/room_client.hpp"
#include "rooms/client/room_features.hpp"
#include "self-checks/inspect/inspector.hpp"

namespace Vusk::QA {

template <>
struct Inspector::Of<Networking::RoomClient> {
  Networking::RoomClient& client;

  [[nodiscard]] const Networking::RoomSession& Session() const { return client.features->session; }
};

}  // namespace Vusk::QA
