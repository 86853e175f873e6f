// The Lighthouse Cup: its routes, and the passing of its time.
#pragma once

#include <optional>
#include <string>

#include "account/wire/account.hpp"
#include "account/wire/featured_request.hpp"
#include "server/cups/cup_store.hpp"
#include "server/feature.hpp"
#include "server/http/message.hpp"

namespace Vusk::Server::Cups {

class CupRoutes final : public Feature {
 public:
  explicit CupRoutes(Services& shared);

  void AddRoutes(Router& router) override;
  void Advance() override;
  void ReleaseAccount(const std::string& accountId) override;

 private:
  using Rule = void (CupRoutes::*)(Cup&, const Networking::AccountIdentity&, const Networking::FeaturedRequest&);

  Reply ShowCurrent(const Call& call);
  Reply Show(const Call& call);
  Reply ShowPlayer(const Call& call);
  Reply OpenNext(const Call& call);

  /// Adds the route of a command that applies once to the cup in its path.
  void AddCommand(Router& router, const std::string& name, Rule rule);
  void Bid(Cup& cup, const Networking::AccountIdentity& account, const Networking::FeaturedRequest& request);
  void Back(Cup& cup, const Networking::AccountIdentity& account, const Networking::FeaturedRequest& request);
  void Fight(Cup& cup, const Networking::AccountIdentity& account, const Networking::FeaturedRequest& request);

  Cup OpenAfter(const std::optional<Cup>& previous);
  /// Brings a cup that was live up to the present, passes what happened on to the accounts, and stores it.
  void Commit(Cup& cup);

  Services& services;
  CupStore cups;
};

}  // namespace Vusk::Server::Cups
