// Takes over the solutions that a player made as a guest, one journal at a time.
#pragma once

namespace Vusk::Server {

class Router;
struct Services;

void AddImportRoute(Router& router, Services& services);

}  // namespace Vusk::Server
