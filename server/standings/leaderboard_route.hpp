// The tables of the best players, which guests may read too.
#pragma once

namespace Vusk::Server {

class Router;
struct Services;

void AddLeaderboardRoute(Router& router, Services& services);

}  // namespace Vusk::Server
