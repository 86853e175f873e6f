// The leaderboard that was last asked for. It needs no account.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "account/flow/busy_flag.hpp"
#include "account/wire/leaderboard.hpp"
#include "platform/host/routine.hpp"

namespace Vusk::Networking {

struct Cloud;

class Leaderboards {
 public:
  explicit Leaderboards(Cloud& features) : cloud(features) {}

  [[nodiscard]] std::shared_ptr<const LeaderboardEnvelope> Latest() const { return latest; }
  void SetLatest(std::shared_ptr<const LeaderboardEnvelope> value) { latest = std::move(value); }
  void Forget() { latest.reset(); }

  /// Supersedes a request that is still in flight. An unknown kind stands for "elo".
  void LoadLeaderboard(const std::string& kind);

 private:
  Routine FetchLeaderboard(std::string kind);

  Cloud& cloud;
  std::shared_ptr<const LeaderboardEnvelope> latest;
  BusyFlag loading;
};

}  // namespace Vusk::Networking
