// The real game server as the one that the phones of a world talk to. Link vusk_test_rig as well.
#pragma once

#include <utility>

#include "tests/rig/world.hpp"
#include "tests/server_rig/server_rig.hpp"

namespace Vusk::Testing {

/// While it is stopped, connections are refused. Declare it after the world and before the phones.
class WorldServer final : public ServerRig {
 public:
  explicit WorldServer(World& home, Server::Options serverOptions = {})
      : ServerRig(home.clock, std::move(serverOptions)), world(home) {
    world.server = [this](const HttpRequest& request) { return Answer(request); };
  }
  ~WorldServer() { world.server = nullptr; }

 private:
  [[nodiscard]] HttpResponse Answer(const HttpRequest& request) const {
    if (!Running()) {
      return {.failure = "connection refused"};
    }
    Server::Reply reply = Instance().Handle({.method = request.method,
                                             .target = TargetOf(request),
                                             .authorization = request.Header("Authorization"),
                                             .body = request.body.value_or("")});
    return {.status = static_cast<int>(reply.status), .body = std::move(reply.body)};
  }

  World& world;
};

}  // namespace Vusk::Testing
