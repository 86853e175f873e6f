// Rewarded videos: an attempt is issued before each is shown, and pays once when the game confirms it.
#pragma once

#include <string>

#include "account/wire/rewarded.hpp"
#include "server/feature.hpp"
#include "server/http/message.hpp"

namespace Vusk::Server {

class RewardedVideos final : public Feature {
 public:
  explicit RewardedVideos(Services& shared);

  void AddRoutes(Router& router) override;

 private:
  struct Attempt {
    std::string id;
    std::string requestId;
    std::string purpose;
    /// The game day on which it was issued, whose coins it pays however late it is confirmed.
    std::string date;
    std::string runId;
    int chipId = -1;
    std::string state;
  };

  Reply ShowStatus(const Call& call);
  Reply Begin(const Call& call);
  Reply Complete(const Call& call);
  Reply Cancel(const Call& call);

  Networking::RewardedAttempt Issue(const std::string& accountId, const Networking::RewardedBegin& begin);
  void Pay(const std::string& accountId, const Attempt& attempt);
  [[nodiscard]] Attempt RequireAttempt(const std::string& accountId, const Call& call) const;
  void SetState(const Attempt& attempt, const char* state);
  [[nodiscard]] bool DailyPaid(const std::string& accountId, const std::string& date) const;
  void RequireDailyUnpaid(const std::string& accountId, const std::string& date) const;
  [[nodiscard]] Networking::RewardedAdsState StatusOf(const std::string& accountId) const;

  Services& services;
};

}  // namespace Vusk::Server
