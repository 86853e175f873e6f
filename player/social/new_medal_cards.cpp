/*
 * Groups new medals by category and builds a card for each group. The first medal of a category
 * triggers a search of the full list for the rest, so medals of one category need not be
 * neighbours: categories A, B, A give two cards, the first with both A medals.
 */
#include "player/social/new_medal_cards.hpp"

#include <set>

#include "app/menus/medal_chains.hpp"
#include "base/text.hpp"
#include "ui/text/server_text.hpp"
#include "ui/toolkit.hpp"

namespace Vusk::UI {
namespace {

using Core::MedalProgress;

constexpr Color SymbolInk = Hex("65512c");

/// From the lowest target to the highest.
std::vector<MedalProgress> TiersOf(std::vector<MedalProgress> medals, const std::string& category) {
  // Works on the by-value copy, so the caller's list keeps its order and contents.
  std::erase_if(medals, [&](const MedalProgress& medal) { return medal.category != category; });
  std::ranges::stable_sort(medals, {}, &MedalProgress::target);
  return medals;
}

std::string WithoutTier(const std::string& title) {
  // Cuts at the last separator: "Маяк · Кубок · II" becomes "Маяк · Кубок". Without a separator
  // rfind gives npos, and substr then returns the whole title. A separator at the very start is
  // left alone, as the cut would leave an empty heading.
  const std::size_t separator = title.rfind(" · ");
  return separator == 0 ? title : title.substr(0, separator);
}

std::string TiersLine(const std::vector<MedalProgress>& tiers) {
  std::vector<std::string> targets;
  for (const MedalProgress& tier : tiers) {
    targets.push_back(std::to_string(tier.target));
  }
  // Targets 5 and 10 read "Новые ступени: 5, 10"; they ascend because TiersOf has sorted them.
  return (tiers.size() == 1 ? "Новая ступень: " : "Новые ступени: ") + Join(targets, ", ");
}

void BuildHeading(const Factory& ui, const Ref<Node>& card, const MedalProgress& top) {
  const Ref<Node> heading = ui.Row(card, "MedalReceiptHeading", 48, 10);
  const Ref<Node> seal = ui.Rect(heading, "MedalReceiptSeal");
  Element(seal).SetWidth(44).SetHeight(44);
  ui.Graphic(seal, "MedalDisc", VuskShape::Circle, TierColor(top.tier), 40);
  ui.Graphic(seal, "MedalSymbol", MedalShape(top), SymbolInk, 22)->SetStroke(1.8F);
  Flex(ui.Label(heading, NeutralServerText(WithoutTier(top.title)), 17, ui.palette.textColor)->SetBold());
}

void BuildCard(const Factory& ui, const Ref<Node>& parent, const std::vector<MedalProgress>& tiers) {
  // The highest target, thanks to that sort. The list cannot be empty here: its category was taken
  // from a medal of the same list.
  const MedalProgress& top = tiers.back();
  const Ref<Node> card = ui.Panel(parent, "NewTournamentMedal " + top.category, ui.palette.goalSoft, 14, 12, 5);
  BuildHeading(ui, card, top);
  ui.Label(card, TiersLine(tiers), 14, ui.palette.accent);
  ui.Label(card, NeutralServerText(top.description), 13, ui.palette.muted);
}

}  // namespace

void BuildNewMedalCards(const Factory& ui, const Ref<Node>& parent, const std::vector<MedalProgress>& medals) {
  std::set<std::string> shown;
  for (const MedalProgress& medal : medals) {
    // The insert succeeds only for a category not seen before.
    if (shown.insert(medal.category).second) {
      BuildCard(ui, parent, TiersOf(medals, medal.category));
    }
  }
}

}  // namespace Vusk::UI
