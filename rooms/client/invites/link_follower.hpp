// Joins the room of an invitation link that came from outside the game, as soon as the client is free to.
#pragma once

#include <optional>
#include <string>

#include "rooms/client/room_feature.hpp"

namespace Vusk::Networking {

class LinkFollower : RoomFeature {
 public:
  using RoomFeature::RoomFeature;

  /// Anything but an invitation is ignored.
  void ReceiveDeepLink(const std::string& url);
  void FollowPendingLink();

 private:
  void Join(const std::string& code);

  std::optional<std::string> pendingLinkCode;
};

}  // namespace Vusk::Networking
