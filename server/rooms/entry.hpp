// The two ways into a room other than the queue: creating one, and joining one by its code.
#pragma once

#include "server/http/message.hpp"

namespace Vusk::Server {
struct Call;
struct Services;
}  // namespace Vusk::Server

namespace Vusk::Server::Rooms {

class Hall;

Reply CreateRoom(Services& services, Hall& hall, const Call& call);
/// An account that already sits in the room gets its seat back.
Reply JoinRoom(Services& services, Hall& hall, const Call& call);

}  // namespace Vusk::Server::Rooms
