/*
 * Plays the bot's side of a race as a queue of actions that is refilled for each field. The queue
 * holds the field's solution, preceded on planned fields by a wrong tap and a restart. Each step
 * takes one action off the front; when that solves the field, the bot either prepares the next one
 * or records its finishing time. Strength decides both the pace and the fields with a mistake, and
 * nothing is drawn at random.
 */
#include "rooms/race/race_bot.hpp"

#include <array>

#include "base/date.hpp"
#include "base/lists.hpp"
#include "core/puzzle/puzzle_engine.hpp"

namespace Vusk::UI {
namespace {

using Core::PuzzleEngine;

// Shares the queue with chip ids, so no chip may have this id.
constexpr int Restart = -1;
// Compared with the number of completed fields, so 1 means the second field. Hard has no list and
// never errs on purpose.
constexpr std::array EasyMistakeFields = {1, 4, 7, 10};
constexpr std::array NormalMistakeFields = {4, 9};

/// A first tap that leaves the solution and still is a move; null when the field has none.
const Core::Chip* WrongTap(const Core::Level& field, const Core::BoardState& start) {
  return FindIf(start.chips, [&](const Core::Chip& chip) {
    const Core::StepResult step = PuzzleEngine::Step(field, start, chip.id);
    return chip.id != field.solution.front() && step.changed && !PuzzleEngine::IsWon(field, step.state);
  });
}

}  // namespace

// BotRaceCadence already reads strength here, so strength must stay declared before nextAt.
// Preparing the first field needs a non-empty list.
RaceBot::RaceBot(std::vector<Core::Level> raceFields, BotStrength botStrength)
    : fields(std::move(raceFields)), strength(botStrength), nextAt(BotRaceCadence()) {
  PrepareBotRaceField();
}

void RaceBot::Step(double now) {
  if (actions.empty()) {
    return;
  }
  Perform(actions.front());
  actions.pop_front();
  // Counted from now, not from the previous due time, so a late step shifts the rest instead of
  // causing a burst.
  nextAt = now + BotRaceCadence();
  if (!PuzzleEngine::IsWon(Field(), state)) {
    return;
  }
  // Field() is indexed by this count, so raising it selects the next field. Finished must be
  // tested before preparing, or the index would run past the last one.
  ++progress.completed;
  if (progress.Finished()) {
    progress.elapsedMs = static_cast<std::int64_t>(now * MillisPerSecond);
  } else {
    PrepareBotRaceField();
    // Comes on top of the cadence: a Normal bot that solves a field at 10 s acts again at 10 +
    // 1.25 + 0.8 = 12.05 s.
    nextAt += RaceIntermissionSeconds;
  }
}

double RaceBot::BotRaceCadence() const {
  if (strength == BotStrength::Normal) {
    return 1.25;
  }
  return strength == BotStrength::Easy ? 1.8 : 0.8;
}

bool RaceBot::ErrsOnField() const {
  return (strength == BotStrength::Easy && Contains(EasyMistakeFields, progress.completed)) ||
         (strength == BotStrength::Normal && Contains(NormalMistakeFields, progress.completed));
}

void RaceBot::PrepareBotRaceField() {
  state = PuzzleEngine::Initial(Field());
  actions.assign(Field().solution.begin(), Field().solution.end());
  if (ErrsOnField()) {
    // Pushed to the front first, so that the wrong tap lands before it: wrong tap, restart,
    // solution. The mistake costs two moves, or one when no wrong tap exists and only the restart
    // remains.
    actions.push_front(Restart);
    if (const Core::Chip* wrong = WrongTap(Field(), state)) {
      actions.push_front(wrong->id);
    }
  }
}

void RaceBot::Perform(int action) {
  if (action == Restart) {
    state = PuzzleEngine::Initial(Field());
    ++progress.totalMoves;
    return;
  }
  // Like the player, the bot is charged only for a tap that moves something.
  Core::StepResult step = PuzzleEngine::Step(Field(), state, action);
  if (step.changed) {
    state = std::move(step.state);
    ++progress.totalMoves;
  }
}

}  // namespace Vusk::UI
