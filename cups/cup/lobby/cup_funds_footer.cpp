/*
 * Shows the prize figures beneath the bracket: two funds under the newer rules, or a single bank
 * under the earlier ones. BuildCupFundsFooter creates the labels without figures, and
 * RenderCupFunds writes the numbers, so it must run after each build.
 */
#include "cups/cup/lobby/cup_funds_footer.hpp"

#include "app/screen_kit.hpp"
#include "cups/featured_layout.hpp"

namespace Vusk::UI {

void CupFundsFooter::BuildCupFundsFooter(const Ref<Node>& parent) {
  const Ref<Node> footer = Height(ui.Panel(parent, "CupFundsFooter", palette.boardColor, 8, 4, 0), 42);
  const Ref<Node> row = ui.Row(footer, "CupFunds", 34, 8);
  const char* caption = cup.HasTwoFunds() ? "Фонд чемпиона" : "Банк · прежние правила";
  cupChampionFundText = BuildFund(row, "ChampionFund", caption, palette.accent);
  if (cup.HasTwoFunds()) {
    cupSpectatorFundText = BuildFund(row, "SpectatorFund", "Зрительский фонд", palette.goalColor);
  }
}

void CupFundsFooter::RenderCupFunds() const {
  if (cupChampionFundText) {
    cupChampionFundText->SetText(std::to_string(cup.HasTwoFunds() ? cup->championFund : cup->bank));
  }
  // This label is made only for a cup with two funds; the first one shows the bank otherwise.
  if (cupSpectatorFundText) {
    cupSpectatorFundText->SetText(std::to_string(cup->spectatorFund));
  }
}

// The figure shrinks from size 15 down to 11 to fit a long number in its half.
Ref<TextLabel> CupFundsFooter::BuildFund(const Ref<Node>& row, const char* name, const char* caption,
                                         Color color) const {
  const Ref<Node> cell = CupEqualWidth(ui.Panel(row, name, Color::Clear, 0, 0, 0));
  CentredLine(ui, cell, "Caption", 10, palette.muted, 12)->SetText(caption);
  return CentredLine(ui, cell, "Figure", 15, color, 22)->SetBold().SetBestFit(11, 15);
}

}  // namespace Vusk::UI
