/*
 * Turns a flat list of medals into one card per category. The medals are first grouped into chains
 * sorted by tier; each chain then yields a heading, the objective and progress bar of the tier in
 * focus, and a snaking route with a milestone for every tier. The route's height, milestones and
 * arrows all take their places from RouteCell, so a change to the layout there moves them
 * together.
 */
#include "app/menus/medal_chains.hpp"

#include <fmt/format.h>

#include "base/lists.hpp"
#include "core/progress/tournament_medal_journal.hpp"
#include "ui/text/server_text.hpp"
#include "ui/toolkit.hpp"

namespace Vusk::UI {
namespace {

using Core::MedalProgress;

constexpr int RouteColumns = 5;
constexpr float RouteRowHeight = 58;
constexpr Vec2 DiscPosition(0, 7);

/// Where a tier lies on the route, which snakes left to right and back.
struct RouteCell {
  // Odd rows run from right to left, so each row starts under the end of the one before. With 5
  // columns, index 4 has left 0.8 in row 0, and index 5 also has left 0.8, at top 58. Index 7 is
  // the third in that backward row: left is (4 - 2) / 5 = 0.4 and right is 0.6.
  explicit RouteCell(int index)
      : backwards(index / RouteColumns % 2 == 1),
        endsRow(index % RouteColumns == RouteColumns - 1),
        left(static_cast<float>(backwards ? RouteColumns - 1 - index % RouteColumns : index % RouteColumns) /
             RouteColumns),
        right(left + 1.0F / RouteColumns),
        top(RouteRowHeight * static_cast<int>(index / RouteColumns)) {}

  // Members are initialised in the order of their declaration, so this one must stay before left,
  // and left before right, as each is computed from the former.
  bool backwards;
  bool endsRow;
  /// In shares of the route's width.
  float left;
  float right;
  /// Below the route's top.
  float top;
};

}  // namespace

// The medals of one category in rising order of tierIndex. GroupByCategory keeps that order, and
// the route and the choice of the last tier depend on it.
struct MedalChains::Chain {
  std::string category;
  /// Never empty.
  std::vector<MedalProgress> tiers;

  [[nodiscard]] int Earned() const { return static_cast<int>(std::ranges::count(tiers, true, &MedalProgress::earned)); }
  [[nodiscard]] bool Complete() const { return Earned() == Count(tiers); }
  /// The tier to aim at; the last one of a complete chain.
  [[nodiscard]] const MedalProgress& Focus() const {
    // The search result can be dereferenced because an incomplete chain holds at least one
    // unearned tier. The returned reference points into tiers, so it must not outlive the chain.
    return Complete() ? tiers.back() : *FindBy(tiers, &MedalProgress::earned, false);
  }
};

// An exact category match goes first, then a word found anywhere in the id, then the star. A medal
// of category Cup::Won therefore gets the trophy even if its id contains "duel".
VuskShape MedalShape(const MedalProgress& medal) {
  namespace Cup = Core::CupMedalCategory;
  constexpr std::pair<const char*, VuskShape> ByCategory[] = {{Cup::Played, VuskShape::Compass},
                                                              {Cup::Won, VuskShape::Trophy},
                                                              {Cup::PrizeCoins, VuskShape::Circle},
                                                              {Cup::BoutsWon, VuskShape::Swords},
                                                              {Cup::SpectatorCorrect, VuskShape::Check}};
  constexpr std::pair<const char*, VuskShape> ByWordInId[] = {
      {"daily", VuskShape::Snowflake}, {"coop", VuskShape::Links}, {"duel", VuskShape::Diamond}};
  for (const auto& [category, shape] : ByCategory) {
    if (medal.category == category) {
      return shape;
    }
  }
  for (const auto& [word, shape] : ByWordInId) {
    if (medal.id.find(word) != std::string::npos) {
      return shape;
    }
  }
  return VuskShape::Star;
}

Color TierColor(std::string_view tier) {
  if (tier == Core::TierName::Silver) {
    return Hex("d4dcd9");
  }
  if (tier == Core::TierName::Gold) {
    return Hex("efd99e");
  }
  // Any tier name that is not silver, gold or platinum ends up with the last colour, so an unknown
  // name is no error.
  return Hex(tier == Core::TierName::Platinum ? "d4d9e6" : "e4c1a2");
}

void MedalChains::BuildMedalChains(const Ref<Node>& parent, const std::vector<MedalProgress>& medals,
                                   const std::string& prefix) {
  for (const Chain& chain : GroupByCategory(medals)) {
    const Ref<Node> card = ui.Panel(parent, prefix + " " + chain.category, palette.boardColor, 13, 12, 5);
    BuildHeading(card, chain);
    BuildObjective(card, chain);
    BuildProgressBar(card, chain.Focus());
    BuildRoute(card, chain);
  }
}

std::vector<MedalChains::Chain> MedalChains::GroupByCategory(const std::vector<MedalProgress>& medals) {
  std::vector<Chain> chains;
  for (const MedalProgress& medal : medals) {
    // Chains appear in the order in which their categories first occur. A new chain receives its
    // medal in this same pass, which is why no chain is ever left empty.
    Chain* chain = FindBy(chains, &Chain::category, medal.category);
    auto& tiers = (chain != nullptr ? *chain : chains.emplace_back(Chain{medal.category})).tiers;
    // Inserting at the upper bound keeps the tiers sorted, and equal indices in order of arrival:
    // 3, 1, 2 comes out as 1, 2, 3.
    tiers.insert(std::ranges::upper_bound(tiers, medal.tierIndex, {}, &MedalProgress::tierIndex), medal);
  }
  return chains;
}

void MedalChains::BuildHeading(const Ref<Node>& card, const Chain& chain) {
  const MedalProgress& focus = chain.Focus();
  const Ref<Node> heading = ui.Row(card, "MedalHeading", 32, 7);
  Element(ui.Graphic(heading, "Category", MedalShape(focus), chain.Earned() > 0 ? palette.accent : palette.muted))
      .SetWidth(26)
      .SetHeight(26);
  // The category's name is the part of the title before the separator. Without a separator, find
  // gives npos and substr keeps the whole title.
  const std::string categoryTitle = NeutralServerText(focus.title.substr(0, focus.title.find(" · ")));
  Flex(ui.Label(heading, categoryTitle, 16, palette.textColor)->SetBold().SetBestFit(13, 16).SetTruncate());
  const std::string count = fmt::format("{}/{}", chain.Earned(), chain.tiers.size());
  Width(ui.Label(heading, count, 12, chain.Complete() ? palette.accent : palette.muted)->SetAlign(Align::MiddleRight),
        38);
}

void MedalChains::BuildObjective(const Ref<Node>& card, const Chain& chain) {
  const MedalProgress& focus = chain.Focus();
  const Ref<Node> objective = ui.Panel(card, "MedalObjective", palette.surface, 10, 9, 4);
  ui.Label(objective, "ЗАДАНИЕ", 10, palette.goalColor, 17);
  ui.Label(objective, NeutralServerText(focus.description), 15, palette.textColor)->SetBold();

  const Ref<Node> goal = ui.Row(objective, "NextGoal", 27, 7);
  Flex(ui.Label(goal, chain.Complete() ? "Цепочка собрана" : "СЛЕДУЮЩАЯ ЦЕЛЬ", 11, palette.muted, 26));
  // The value is capped for display: 130 towards a target of 100 reads "100 / 100".
  const std::string figures = fmt::format("{} / {}", std::min(focus.value, focus.target), focus.target);
  Width(ui.Label(goal, figures, 17, palette.accent, 26)->SetBold().SetAlign(Align::MiddleRight).SetBestFit(11, 17),
        100);
}

void MedalChains::BuildProgressBar(const Ref<Node>& card, const MedalProgress& focus) {
  // A target of 0 counts as 1, which avoids dividing by zero. A value of 30 towards 120 gives
  // 0.25, and the fill then spans the left quarter of the bar.
  const float share = Clamp01(static_cast<float>(focus.value) / std::max<std::int64_t>(1, focus.target));
  const Ref<Node> bar = Height(ui.Rect(card, "MedalProgress"), 5);
  Stretch(ui.Graphic(bar, "Track", VuskShape::Rounded, palette.lineColor)->SetRadius(2));
  Stretch(ui.Graphic(bar, "Fill", VuskShape::Rounded, palette.goalColor)->SetRadius(2)).SetAnchors({0, 0}, {share, 1});
}

void MedalChains::BuildRoute(const Ref<Node>& card, const Chain& chain) {
  const int count = Count(chain.tiers);
  // The last tier's cell sets the height: 7 tiers end at index 6, whose top is 58, so the route is
  // 116 high.
  const Ref<Node> route = Height(ui.Rect(card, "MedalRoute"), RouteCell(count - 1).top + RouteRowHeight);
  for (int i = 0; i < count; ++i) {
    BuildMilestone(route, chain.tiers[i], i);
    if (i + 1 < count) {
      // An arrow takes its colour from the tier it leads to, not from the one it leaves.
      BuildArrowAfter(route, i, chain.tiers[i + 1].earned);
    }
  }
}

void MedalChains::BuildMilestone(const Ref<Node>& route, const MedalProgress& medal, int index) {
  const RouteCell cell(index);
  const Ref<Node> milestone = ui.Rect(route, fmt::format("Milestone {}", medal.target));
  TopLabel(milestone, cell.top, RouteRowHeight).SetAnchors({cell.left, 1}, {cell.right, 1});
  milestone->Add<Image>(Color::Clear);
  // An earned medal counts as earned even if it is also flagged as next; the fill and ink below
  // follow the same precedence.
  const char* standing = medal.earned ? " · получено" : medal.next ? " · следующая цель" : " · впереди";
  milestone->Add<Button>([this, message = NeutralServerText(medal.title) + standing] { Toast(message); });

  const Color fill = medal.earned ? TierColor(medal.tier) : medal.next ? palette.goalSoft : palette.surface;
  const Color ink = medal.earned ? Hex("65512c") : medal.next ? palette.accent : Hex("667b85");
  const auto disc = ui.Graphic(milestone, "MedalDisc", VuskShape::Circle, fill, 32, DiscPosition);
  ui.Graphic(disc, "MedalSymbol", MedalShape(medal), ink, 16)->SetStroke(1.6F);
  if (medal.next) {
    ui.Graphic(milestone, "NextMedal", VuskShape::Ring, palette.accent, 39, DiscPosition)->SetStroke(1.2F);
  }
  const auto target =
      ui.Label(milestone, std::to_string(medal.target), 12, medal.earned ? palette.accent : palette.muted);
  Centre(target->SetAlign(Align::MiddleCentre), 0, 18, {0, -20}).SetAnchors(Anchor::Left, Anchor::Right);
}

void MedalChains::BuildArrowAfter(const Ref<Node>& route, int index, bool reached) {
  const RouteCell cell(index);
  const Ref<Node> arrow = ui.Graphic(route, fmt::format("ProgressArrow {}", index), VuskShape::Arrow,
                                     reached ? palette.accent : palette.lineColor, 10)
                              ->SetStroke(1.4F);
  // After the last cell of a row the arrow points down, on the border to the next row and near the
  // edge the row ran towards: index 4 puts it at 0.985 and index 9 at 0.015.
  if (cell.endsRow) {
    arrow->SetAnchor({cell.backwards ? 0.015 : 0.985, 1}).SetPosition({0, -cell.top - RouteRowHeight}).SetRotation(-90);
  } else {
    // Within a row the arrow sits on the border between two cells. The 22 matches the height of
    // the disc's centre: half a row, 29, less the 7 by which DiscPosition raises it.
    arrow->SetAnchor({cell.backwards ? cell.left : cell.right, 1})
        .SetPosition({0, -cell.top - 22})
        .SetRotation(cell.backwards ? 180 : 0);
  }
}

}  // namespace Vusk::UI
