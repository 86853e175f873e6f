#include "player/social/rankings_sheet.hpp"

namespace Vusk::UI {

void RankingsSheet::OpenRankings() {
  // TODO
}

void RankingsSheet::BuildRankings() {
  // TODO
}

}  // namespace Vusk::UI
