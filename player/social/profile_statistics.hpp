// The cards of the profile sheet with a player's totals in each mode.
#pragma once

#include "app/controller.hpp"
#include "player/social/ranking_kind.hpp"

namespace Vusk::Networking {
struct PlayerCupStats;
struct PlayerMatchStats;
struct PlayerProfile;
}  // namespace Vusk::Networking

namespace Vusk::UI {

class ProfileStatistics : public Controller {
 public:
  using Controller::Controller;

  void Build(const Ref<Node>& content, const Networking::PlayerProfile& profile);

 private:
  void BuildCupStats(const Ref<Node>& content, const Networking::PlayerCupStats& cup);
  /// The league is the race's or the duel's.
  void BuildProfileMatchStats(const Ref<Node>& content, RankingKind league, const Networking::PlayerMatchStats& stats);
  void BuildLegacyStats(const Ref<Node>& content, const Networking::PlayerMatchStats& stats);
};

}  // namespace Vusk::UI
