// The daily gift, the shop and the player's appearance.
#pragma once

namespace Vusk::Server {

class Router;
struct Services;

void AddWalletRoutes(Router& router, Services& services);

}  // namespace Vusk::Server
