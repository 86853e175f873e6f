/*
 * Cleans a served storm run once, on construction, and answers later questions from the copy it
 * holds. Without a run the methods give defaults, except RemainingMs, which needs one. Nothing
 * here changes the run afterwards.
 */
#include "cups/storm/storm_state.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "cups/sync/featured_puzzle.hpp"

namespace Vusk::UI {
namespace {

constexpr int FirstRulesForks = 3;
constexpr int UsualForks = 4;
/// Each sector gets a beacon, and no more than these fit across the screen.
constexpr int MaxForks = 12;

}  // namespace

StormState::StormState(std::optional<Networking::StormRun> served) {
  if (!served || served->id.empty()) {
    return;
  }
  // A level without its board is not kept, so LevelKey gives "" until both are there.
  if (!served->board) {
    served->currentLevel.reset();
  } else if (DropUnplayableLevel(served->currentLevel, {&*served->board})) {
    served->board.reset();
    unplayableBoard = true;
  }
  stormRun = std::move(served);
}

bool StormState::UnderWay() const {
  return stormRun && !Is(Networking::StormStatus::Finished) && !Is(Networking::StormStatus::Failed);
}

int StormState::StormForkCount() const {
  // A served count of 20 becomes 12; 0, or no run, falls back to the rules version.
  if (stormRun && stormRun->forkCount > 0) {
    return std::min(stormRun->forkCount, MaxForks);
  }
  return StormV2() ? UsualForks : FirstRulesForks;
}

std::int64_t StormState::RemainingMs(std::int64_t now) const {
  const Networking::StormRun& run = **this;
  // With 5000 ms remaining, a deadline at 10000 and now at 9000, this gives 1000; past the
  // deadline it gives 0.
  return run.deadlineAt > 0 ? std::min(run.remainingMs, std::max<std::int64_t>(0, run.deadlineAt - now))
                            : run.remainingMs;
}

std::string StormState::LevelKey() const {
  return stormRun && stormRun->currentLevel ? std::to_string(stormRun->currentLevel->id) : "";
}

std::string StormState::StormViewKey() const {
  if (!stormRun) {
    return "none";
  }
  const Networking::StormRun& run = *stormRun;
  // A change of revision or remaining time alone leaves the key as it was.
  return fmt::format("{}:{}:{}:{}:{}", run.id, run.status, run.forkIndex, run.puzzleIndex, LevelKey());
}

}  // namespace Vusk::UI
