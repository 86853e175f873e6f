// The day's quests and the claim of their rewards.
#pragma once

namespace Vusk::Server {

class Router;
struct Services;

void AddQuestRoutes(Router& router, Services& services);

}  // namespace Vusk::Server
