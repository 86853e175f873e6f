// Invites an account, by its login, into the room in which the caller waits.
#pragma once

#include "server/http/message.hpp"

namespace Vusk::Server {
struct Call;
struct Services;
}  // namespace Vusk::Server

namespace Vusk::Server::Rooms {

class Hall;

Reply Invite(Services& services, Hall& hall, const Call& call);

}  // namespace Vusk::Server::Rooms
