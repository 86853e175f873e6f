// The leaderboards.
#pragma once

#include "app/controller.hpp"
#include "player/social/ranking_kind.hpp"

namespace Vusk::Networking {
struct LeaderboardEnvelope;
}

namespace Vusk::UI {

class Podium;

// Its public methods differ in whether they change the tab, ask for data or only redraw.
class RankingsSheet : public Controller {
 public:
  using Controller::Controller;

  static constexpr const char* Kind = "rankings";

  /// Shows the board that is held and asks for a fresh one.
  void OpenRankings();
  void OpenTab(RankingKind kind);
  // Redraws the selected tab from held data without a request, so it can follow a change of that
  // data without setting off another load.
  void BuildRankings();

 private:
  friend class QA::Inspector;

  void BuildTabs(const Ref<Node>& content);
  void BuildIntroduction(const Ref<Node>& content);
  void BuildBoard(const Ref<Node>& content, const Networking::LeaderboardEnvelope& board);
  void BuildLeaderboardCard(const Ref<Node>& content, Podium& podium, const Networking::LeaderboardEntry& entry);
  void RequestBoard();
  [[nodiscard]] bool IsYou(const Networking::LeaderboardEntry& entry) const;

  // Kept between openings: OpenRankings returns to the tab last chosen.
  RankingKind rankingsKind = RankingKind::Stars;
};

}  // namespace Vusk::UI
