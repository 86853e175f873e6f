// The storm route: its runs, their clocks and the table of the day.
#pragma once

#include <optional>

#include "server/feature.hpp"
#include "server/http/message.hpp"
#include "server/storm/storm_store.hpp"

namespace Vusk::Server::Storm {

class StormRoutes final : public Feature {
 public:
  explicit StormRoutes(Services& shared);

  void AddRoutes(Router& router) override;
  void Advance() override;

 private:
  Reply ShowCurrent(const Call& call);
  Reply Start(const Call& call);
  Reply Act(const Call& call);
  Reply ShowLeaderboard(const Call& call);

  /// The paths on offer; none unless the run stands at a fork.
  Sector ForkOf(const Attempt& attempt);
  Reply ReplyWith(const std::string& accountId, const std::optional<Attempt>& attempt);
  Networking::StormRun ViewOf(const Attempt& attempt);
  [[nodiscard]] Networking::StormRank RankOf(const StormStore::Standing& standing, int rank) const;

  Services& services;
  StormStore store;
};

}  // namespace Vusk::Server::Storm
