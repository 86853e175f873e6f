// The four leaderboards, and how each words itself and a player's score.
#pragma once

#include <array>
#include <string>

namespace Vusk::Networking {
struct LeaderboardEntry;
}

namespace Vusk::UI {

enum class RankingKind { Stars, Cup, Race, Duel };

inline constexpr std::array RankingKinds{RankingKind::Stars, RankingKind::Cup, RankingKind::Race, RankingKind::Duel};

struct RankingWords {
  /// As the server knows the board.
  const char* id;
  const char* tab;
  const char* headline;
  std::string explanation;
  /// Stands in for a board without entries.
  const char* empty;
};

RankingWords WordsOf(RankingKind kind);
/// The one figure by which the board is ordered: "150 ★".
std::string RankingValue(RankingKind kind, const Networking::LeaderboardEntry& entry);
std::string PodiumScore(RankingKind kind, const Networking::LeaderboardEntry& entry);
/// Of a place below the podium, which has room for more.
std::string RowScore(RankingKind kind, const Networking::LeaderboardEntry& entry);

}  // namespace Vusk::UI
