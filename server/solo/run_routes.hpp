// Verified runs: opening one, buying a hint in it, submitting its journal and abandoning it.
#pragma once

namespace Vusk::Server {

class Router;
struct Services;

void AddRunRoutes(Router& router, Services& services);

}  // namespace Vusk::Server
