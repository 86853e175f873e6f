// Registration, login, logout and the account as the game loads it.
#pragma once

namespace Vusk::Server {

class Router;
struct Services;

void AddSignInRoutes(Router& router, Services& services);

}  // namespace Vusk::Server
