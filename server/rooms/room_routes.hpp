// The routes of rooms and of all that leads to them: the queue, invitations, the online count and the week's boards.
#pragma once

#include <string>

#include "server/feature.hpp"
#include "server/http/message.hpp"
#include "server/rooms/hall.hpp"
#include "server/rooms/matchmaking.hpp"
#include "server/rooms/online_count.hpp"

namespace Vusk::Server::Rooms {

class RoomRoutes final : public Feature {
 public:
  explicit RoomRoutes(Services& shared);

  void AddRoutes(Router& router) override;
  void Advance() override;
  void ReleaseAccount(const std::string& accountId) override;

 private:
  Reply Preview(const Call& call);
  Reply Poll(const Call& call);
  Reply Act(const Call& call);
  Reply Leave(const Call& call);
  Reply CountOnline(const Call& call);

  Place PlaceOf(const Call& call);

  Services& services;
  Hall hall;
  OnlineCount online;
  Matchmaking matchmaking;
};

}  // namespace Vusk::Server::Rooms
