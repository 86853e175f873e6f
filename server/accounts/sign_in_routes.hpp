// Registration, login, logout and the account as the game loads it.
#pragma once

#include "account/wire/account.hpp"
#include "server/feature.hpp"
#include "server/http/message.hpp"

namespace Vusk::Server {

class SignInRoutes final : public Feature {
 public:
  explicit SignInRoutes(Services& shared) : services(shared) {}

  void AddRoutes(Router& router) override;

 private:
  Outcome Register(const Call& call);
  Outcome Login(const Call& call);
  Reply Logout(const Call& call);
  Reply Show(const Call& call);

  void RequireFreeUsername(const std::string& username) const;
  Reply SignIn(const Networking::AccountIdentity& account);
  [[nodiscard]] Networking::AccountEnvelope EnvelopeOf(const Networking::AccountIdentity& account) const;

  Services& services;
};

}  // namespace Vusk::Server
