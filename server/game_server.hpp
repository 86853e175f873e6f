// The rules of the game server: a request in, a reply out, one transaction in between. Not thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "server/feature.hpp"
#include "server/http/message.hpp"
#include "server/http/router.hpp"
#include "server/options.hpp"

namespace Vusk::Server {

struct Environment;
struct Services;

class GameServer {
 public:
  static constexpr std::size_t MaxBodyBytes = std::size_t{64} << 10;
  static constexpr std::uint32_t MaxHeaderBytes = std::uint32_t{8} << 10;

  /// Opens the database and brings its tables up to date; throws when it cannot.
  GameServer(Options options, const Environment& environment);
  ~GameServer();

  /// Answers the request, doing any slow step on this thread. Never throws.
  Reply Handle(const Request& request);
  /// Answers the request, or leaves its slow step to the caller. Neither this nor the step's `finish` throws.
  Outcome Start(const Request& request);

  /// Reads the clock and lets every feature apply what has fallen due. Never throws.
  void Advance();

  /// Runs work that is no request, at the present time and in a transaction. What it throws passes through.
  void Transact(const std::function<void(Services&)>& work);

 private:
  void AddFeatures();
  void AddRoutes();
  void AdvanceFeature(Feature& feature);
  template <class Result>
  Result Answer(const std::function<Result()>& rule);
  void LogFailure(const std::exception& failure) const;

  std::unique_ptr<Services> services;
  std::vector<std::unique_ptr<Feature>> features;
  Router router;
};

}  // namespace Vusk::Server
