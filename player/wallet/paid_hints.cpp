/*
 * Takes a hint from the save at once, or asks the account for one and marks the chip that the
 * answer names. A hint already cached for this run and position is shown again without a new
 * request. While a request is out app.solving is set, and an answer for the same run clears it.
 */
#include "player/wallet/paid_hints.hpp"

#include "account/account_client.hpp"
#include "app/board/board_view.hpp"
#include "app/game/game_screen.hpp"
#include "app/play/solo_hints.hpp"
#include "app/screen_kit.hpp"
#include "base/text_or.hpp"
#include "core/economy/local_economy.hpp"
#include "player/wallet/player_wallet.hpp"

namespace Vusk::UI {

bool PaidHints::SpendCurrentHint() {
  // The cloud path returns before SpendHint is reached, so the save's wallet is not charged there.
  if (app.CloudPlay() || !Core::LocalEconomy::SpendHint(app.progress.Data().economy)) {
    return false;
  }
  app.progress.Save();
  app.Wallet().RefreshEconomyUi();
  return true;
}

void PaidHints::RequestAccountHint() {
  if (const auto paidFor = app.hintCache.Find(AccountScope(), app.state)) {
    MarkAccountHint(*paidFor);
    app.Game().RenderCounters();
    Toast(HintRepeatedMessage);
    return;
  }
  app.solving = true;
  app.Game().RenderCounters();
  app.Account().RequestHint(std::bind_front(&PaidHints::OnAccountHint, this, app.run));
}

bool PaidHints::MarkAccountHint(int chipId) {
  // The id comes from the cache or from an answer, so it must still name a chip on the present
  // board.
  if (chipId < 0 || FindBy(app.state.chips, &Core::Chip::id, chipId) == nullptr) {
    return false;
  }
  app.Hints().MarkHint(AccountScope(), chipId);
  return true;
}

std::string PaidHints::AccountScope() const {
  return fmt::format("account:{}", app.run);
}

void PaidHints::OnAccountHint(int run, int chipId, const std::string& error) {
  // If run 5 is on the board when the answer for run 4 arrives, it neither marks a chip nor clears
  // the flag of the newer run.
  if (run != app.run) {
    return;
  }
  app.solving = false;
  if (MarkAccountHint(chipId)) {
    Toast(HintShownMessage);
  } else {
    Toast(TextOr(error, "Не удалось получить подсказку."));
  }
  app.Board().RenderBoard(false);
  app.Wallet().RefreshEconomyUi();
}

}  // namespace Vusk::UI
