// The tables of the best players, which guests may read too.
#pragma once

#include "server/feature.hpp"
#include "server/http/message.hpp"

namespace Vusk::Server {

class LeaderboardRoute final : public Feature {
 public:
  explicit LeaderboardRoute(Services& shared) : services(shared) {}

  void AddRoutes(Router& router) override;

 private:
  Reply Show(const Call& call);

  Services& services;
};

}  // namespace Vusk::Server
