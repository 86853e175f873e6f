// The daily gift, the shop and the player's appearance.
#pragma once

#include "account/wire/wallet.hpp"
#include "server/feature.hpp"
#include "server/http/message.hpp"

namespace Vusk::Server {

class WalletRoutes final : public Feature {
 public:
  explicit WalletRoutes(Services& shared) : services(shared) {}

  void AddRoutes(Router& router) override;

 private:
  Reply RunCommand(const Call& call);
  Networking::EconomyEnvelope Apply(const std::string& accountId, const Networking::EconomyCommand& command);
  Reply ChooseAppearance(const Call& call);

  Services& services;
};

}  // namespace Vusk::Server
