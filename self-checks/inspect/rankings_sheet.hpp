// What the self-checks see inside the rankings sheet.
#pragma once

#include "player/social/rankings_sheet.hpp"
#include "self-checks/inspect/inspector.hpp"

namespace Vusk::QA {

template <>
struct Inspector::Of<UI::RankingsSheet> {
  UI::RankingsSheet& sheet;

  [[nodiscard]] UI::RankingKind& Kind() const { return sheet.rankingsKind; }
};

}  // namespace Vusk::QA
