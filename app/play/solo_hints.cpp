/*
 * Checks that a hint is allowed, picks who pays for it, and on the local path searches for a
 * solution whose first move becomes the hint. The search runs in the pool while app.solving keeps
 * the board busy, so the position it was given is still the current one when the hint is marked.
 * The wallet is charged only after a move has been found.
 */
#include "app/play/solo_hints.hpp"

#include "app/game/game_screen.hpp"
#include "app/screen_kit.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "player/saves/run_journal.hpp"
#include "player/videos/rewarded_videos.hpp"
#include "player/wallet/gift_sheet.hpp"
#include "player/wallet/paid_hints.hpp"
#include "player/wallet/player_wallet.hpp"

namespace Vusk::UI {
namespace {

constexpr int MaxSearchedPositions = 20000;

/// Nothing when the search itself failed.
RoutineOf<std::optional<Core::SolveResult>> SolveInPool(Core::Level level, Core::BoardState state) {
  // The coroutine owns its level and state, and the job copies them again, so the search never
  // reads the live board from another thread.
  try {
    co_return co_await InPool([level, state] { return Core::PuzzleEngine::Solve(level, state, MaxSearchedPositions); });
  } catch (const std::exception&) {
    co_return std::nullopt;
  }
}

}  // namespace

void SoloHints::RequestHint() {
  if (CanHint()) {
    app.Videos().OpenHintChoice();
  }
}

void SoloHints::UseHintConfirmed() {
  // Asked again because the board may have changed while the choice of payment was open.
  if (!CanHint()) {
    return;
  }
  if (app.CloudPlay()) {
    app.HintPayments().RequestAccountHint();
  } else if (const auto paidFor = app.hintCache.Find(app.TaskKey(), app.state)) {
    // The cache is consulted before the balance, so a hint already paid for can be shown again
    // even with an empty wallet.
    ShowLocalHint(*paidFor, HintRepeatedMessage);
    app.Game().RenderCounters();
  } else if (app.Wallet().WalletHints() <= 0) {
    app.Gift().OpenDailyRewards();
  } else {
    app.solving = true;
    app.Game().RenderCounters();
    Start(FindHint());
  }
}

void SoloHints::MarkHint(const std::string& scope, int chipId) {
  app.hintChip = chipId;
  // Undoing does not clear this, and Record later passes it on as a solve that was not hint-free.
  app.usedHint = true;
  // The key is made from app.state, so the hint has to be marked before the position changes.
  app.hintCache.Remember(scope, app.state, chipId);
}

bool SoloHints::CanHint() const {
  return app.IsSolo() && !app.BoardBusy() && !app.won;
}

Routine SoloHints::FindHint() {
  const int run = app.run;
  const auto result = co_await SolveInPool(app.level, Core::PuzzleEngine::Clone(app.state));
  // Another run has begun during the search, so the result belongs to a board that is gone and
  // must neither be charged nor shown.
  if (run != app.run) {
    co_return;
  }
  app.solving = false;
  if (!result) {
    Toast("Не удалось найти подсказку. Можно отменить ход.");
  } else if (!result->solution || result->solution->empty()) {
    // A complete search proves that no solution exists; an incomplete one only ran into
    // MaxSearchedPositions.
    Toast(result->complete ? "Из этой позиции решения нет. Отмени ход."
                           : "Поиск упёрся в лимит. Попробуй отменить ход.");
  } else if (app.HintPayments().SpendCurrentHint()) {
    ShowLocalHint(result->solution->front(), HintShownMessage);
  }
  app.Game().RenderCounters();
}

void SoloHints::ShowLocalHint(int chipId, const char* message) {
  MarkHint(app.TaskKey(), chipId);
  app.Runs().RecordGuestAction(Core::ActionType::Hint, NoChip);
  Toast(message);
}

}  // namespace Vusk::UI
