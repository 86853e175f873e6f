// Verified runs: opening one, buying a hint in it, submitting its journal and abandoning it.
#pragma once

#include "server/feature.hpp"
#include "server/http/message.hpp"

namespace Vusk::Server {

class RunRoutes final : public Feature {
 public:
  explicit RunRoutes(Services& shared) : services(shared) {}

  void AddRoutes(Router& router) override;

 private:
  Reply Open(const Call& call);
  Reply Hint(const Call& call);
  Reply Submit(const Call& call);
  Reply Abandon(const Call& call);

  Services& services;
};

}  // namespace Vusk::Server
