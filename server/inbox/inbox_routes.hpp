// Polling the inbox and marking notifications as read.
#pragma once

namespace Vusk::Server {

class Router;
struct Services;

void AddInboxRoutes(Router& router, Services& services);

}  // namespace Vusk::Server
