// The day's quests and the claim of their rewards.
#pragma once

#include "server/feature.hpp"
#include "server/http/message.hpp"

namespace Vusk::Server {

class QuestRoutes final : public Feature {
 public:
  explicit QuestRoutes(Services& shared) : services(shared) {}

  void AddRoutes(Router& router) override;

 private:
  Reply Show(const Call& call);
  Reply Claim(const Call& call);

  Services& services;
};

}  // namespace Vusk::Server
