// Takes over the solutions that a player made as a guest, one journal at a time.
#pragma once

#include "server/feature.hpp"
#include "server/http/message.hpp"

namespace Vusk::Server {

class ImportRoute final : public Feature {
 public:
  explicit ImportRoute(Services& shared) : services(shared) {}

  void AddRoutes(Router& router) override;

 private:
  Reply Import(const Call& call);

  Services& services;
};

}  // namespace Vusk::Server
