// A player's own statistics and history of games.
#pragma once

namespace Vusk::Server {

class Router;
struct Services;

void AddProfileRoutes(Router& router, Services& services);

}  // namespace Vusk::Server
