/*
 * Chooses which guest journals are worth importing and checks the stored import command and the
 * server's receipts. Selection replays each journal into a move count and compares it with the
 * verified best. The command and the receipt share one rule for rewards, so totals that cannot
 * come from real first clears are refused in both.
 */
#include "account/runs/import_command.hpp"

#include <algorithm>
#include <limits>

#include "account/wallet/wallet_rules.hpp"
#include "account/wire/command_id.hpp"
#include "account/wire/replay_action.hpp"
#include "base/lists.hpp"

namespace Vusk::Networking {
namespace {

constexpr int MaxEntries = 2060;
constexpr int InvalidJournal = std::numeric_limits<int>::max();

// These bounds also imply that accepted is not negative. The product is taken in 64 bits, so a
// huge count of first clears cannot overflow it.
bool RewardsAddUp(const GuestImportSummary& summary) {
  return summary.firstClears >= 0 && summary.firstClears <= summary.accepted && summary.coins >= 0 &&
         summary.coins <= std::int64_t{Core::FirstClearCoins} * summary.firstClears;
}

bool ValidEntry(const Core::GuestReplay& entry) {
  return IsOneOf(entry.kind, {Core::TaskKind::Campaign, Core::TaskKind::Expedition}) && entry.levelId > 0 &&
         Count(entry.actions) <= MaxActions;
}

}  // namespace

// Move, Move, Undo, Move gives 2; a reset starts again from 0 and a hint changes nothing. An undo
// with no move left, or an unknown type, makes the whole journal invalid.
int GuestReplayMoves(const std::vector<Core::GuestAction>& actions) {
  int moves = 0;
  for (const Core::GuestAction& action : actions) {
    if (action.type == Core::ActionType::Move) {
      ++moves;
    } else if (action.type == Core::ActionType::Undo && moves > 0) {
      --moves;
    } else if (action.type == Core::ActionType::Reset) {
      moves = 0;
    } else if (action.type != Core::ActionType::Hint) {
      return InvalidJournal;
    }
  }
  return moves;
}

std::vector<Core::GuestReplay> SelectForImport(std::vector<Core::GuestReplay> entries,
                                               const VerifiedProgress& verified) {
  std::erase_if(entries, [&](const Core::GuestReplay& entry) {
    const Core::BestEntry* best = FindBy(verified.best, &Core::BestEntry::id, entry.levelId);
    // A journal that only equals the best is dropped too. One counted as the largest int can never
    // beat an existing best.
    return Count(entry.actions) > MaxActions || (best != nullptr && GuestReplayMoves(entry.actions) >= best->moves);
  });
  std::ranges::stable_sort(entries, {}, [](const Core::GuestReplay& entry) {
    // False sorts before true, so campaign levels come first, each group ordered by level id.
    return std::pair(entry.kind != Core::TaskKind::Campaign, entry.levelId);
  });
  return entries;
}

bool ValidImportCommand(const ImportCommand& command) {
  const GuestImportSummary& summary = command.summary;
  // The reward check runs first, so accepted is known not to be negative when it is subtracted.
  // With 2000 accepted, at most 60 may be rejected; writing it as a subtraction avoids an
  // overflowing sum.
  return ValidCommandId(command.requestId) && RewardsAddUp(summary) && summary.rejected >= 0 &&
         summary.rejected <= MaxEntries - summary.accepted && Count(command.entries) <= MaxEntries &&
         std::ranges::all_of(command.entries, ValidEntry);
}

bool ValidImportReceipt(const ImportEnvelope& reply, std::string_view requestId) {
  const std::optional<GuestImportSummary>& receipt = reply.import_;
  return receipt && receipt->requestId == requestId && receipt->accepted == 1 && RewardsAddUp(*receipt) &&
         reply.progression && ValidEconomySnapshot(reply.economy);
}

}  // namespace Vusk::Networking
