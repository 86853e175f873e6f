// A player's own statistics and history of games.
#pragma once

#include "server/feature.hpp"
#include "server/http/message.hpp"

namespace Vusk::Server {

class ProfileRoutes final : public Feature {
 public:
  explicit ProfileRoutes(Services& shared) : services(shared) {}

  void AddRoutes(Router& router) override;

 private:
  Reply ShowProfile(const Call& call);
  Reply ShowHistory(const Call& call);

  Services& services;
};

}  // namespace Vusk::Server
