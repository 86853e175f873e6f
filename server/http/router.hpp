// Finds the handler of a request by its method and path.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "server/http/message.hpp"

namespace Vusk::Server {

struct Call;
struct Services;

class Router {
 public:
  using Handler = std::function<Outcome(const Call&)>;

  /// A segment "{name}" matches any one segment. The first route that matches wins, so "/api/cups/current" goes in
  /// before "/api/cups/{id}".
  void Get(std::string_view pattern, Handler handler);
  void Post(std::string_view pattern, Handler handler);

  /// The same for a member function: `router.Get("/api/ads/status", this, &RewardedVideos::ShowStatus)`.
  template <class Owner, class Member>
  void Get(std::string_view pattern, Owner* owner, Member member) {
    Get(pattern, std::bind_front(member, owner));
  }
  template <class Owner, class Member>
  void Post(std::string_view pattern, Owner* owner, Member member) {
    Post(pattern, std::bind_front(member, owner));
  }

  /// The same for a function of the services and the call: `router.Get("/api/quests", services, Show)`.
  template <class Function>
  void Get(std::string_view pattern, Services& services, Function* function) {
    Get(pattern, std::bind_front(function, std::ref(services)));
  }
  template <class Function>
  void Post(std::string_view pattern, Services& services, Function* function) {
    Post(pattern, std::bind_front(function, std::ref(services)));
  }

  /// Throws a Refusal when no route matches.
  [[nodiscard]] Outcome Dispatch(const Request& request) const;

 private:
  struct Route {
    std::string method;
    std::vector<std::string> segments;
    Handler handler;
  };

  std::vector<Route> routes;
};

}  // namespace Vusk::Server
