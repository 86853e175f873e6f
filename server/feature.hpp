// A part of the server with routes and a state of its own. Every call into it runs inside a transaction.
#pragma once

#include <string>

namespace Vusk::Server {

class Router;
struct Call;
struct Services;

class Feature {
 public:
  Feature() = default;
  Feature(const Feature&) = delete;
  Feature& operator=(const Feature&) = delete;
  virtual ~Feature() = default;

  virtual void AddRoutes(Router& router) = 0;

  /// Applies whatever has fallen due. Runs before every request and on a timer, so with nothing due it must cost no
  /// more than one indexed look-up.
  virtual void Advance() {}

  /// Lets go of an account that is being deleted and still exists. Throwing MatchActive() keeps the account.
  virtual void ReleaseAccount(const std::string& /*accountId*/) {}
};

}  // namespace Vusk::Server
