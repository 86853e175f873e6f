/*
 * Keeps a queue of predicted moves in step with a file, the screen and the server.
 * EnqueueFeaturedPuzzle writes a move to the journal before showing it; ProcessFeaturedPuzzleQueue
 * sends the oldest one, and FinishFeaturedPuzzleHead settles it by the reply.
 * PresentFeaturedPuzzle replays what is still queued on top of each position it is given. A move
 * leaves the queue only after the shorter journal is written, so an unsettled one is repeated with
 * the same request id. Loading another journal starts a new generation, and replies to the old one
 * are ignored.
 */
#include "cups/sync/featured_move_queue.hpp"

#include "account/account_client.hpp"
#include "app/board/board_view.hpp"
#include "app/feedback/game_sounds.hpp"
#include "app/feedback/haptic_feedback.hpp"
#include "app/play/board_play.hpp"
#include "app/screen_kit.hpp"
#include "base/record.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "cups/sync/featured_paths.hpp"
#include "cups/sync/featured_puzzle.hpp"
#include "cups/sync/featured_sync.hpp"

namespace Vusk::UI {
namespace {

using Core::PuzzleEngine;

constexpr double ResendSeconds = 1;
constexpr double RewriteSeconds = 2;

}  // namespace

bool FeaturedMoveQueue::CanQueueFeaturedPuzzle(const std::string& context) const {
  if (!app.HasAccount() || context.empty() || featuredPuzzleStorageFault || featuredPuzzleAwaitingAuthority ||
      Queued() >= MaxFeaturedPuzzleActions || PuzzleEngine::IsWon(app.level, app.state)) {
    return false;
  }
  // The first move needs an idle network. Later ones may join while the head is in flight, but
  // only on the same board and while the view shows the end of the chain.
  if (featuredPuzzleActions.empty()) {
    return !app.Featured().FeaturedPending();
  }
  return featuredPuzzleChainValid && featuredPuzzleActions.front().context == context;
}

void FeaturedMoveQueue::EnqueueFeaturedPuzzle(const std::string& context, std::string path,
                                              Networking::FeaturedRequest request) {
  if (!CanQueueFeaturedPuzzle(context)) {
    return;
  }
  // The state in view already includes the queued moves, so the new one is tried on top of them.
  Core::StepResult step = PuzzleEngine::Step(app.level, app.state, request.chipId);
  if (!step.changed) {
    Toast(IdleTapMessage);
    return;
  }
  request.requestId = host.random.NewId();
  // Each queued move will raise the revision by one. With the server at 7 and two moves queued,
  // this request names 9 and expects 10. The id and revision must be set before the body is made
  // from the request.
  request.revision += Queued();
  std::vector<FeaturedPuzzleAction> longer = featuredPuzzleActions;
  longer.push_back({.owner = app.Account().AccountId(),
                    .context = context,
                    .path = std::move(path),
                    .body = ToJson(request),
                    .beforeBoard = PuzzleEngine::StateKey(app.state),
                    .expectedBoard = PuzzleEngine::StateKey(step.state),
                    .requestId = request.requestId,
                    .chipId = request.chipId,
                    .expectedRevision = request.revision + 1});
  // Written before it is shown, so a move on screen is also in the file. On failure the old queue
  // stays as it was.
  if (!SaveFeaturedPuzzleJournal(std::move(longer))) {
    // With nothing queued nothing is at risk, and no later write would lift the fault.
    featuredPuzzleStorageFault = !featuredPuzzleActions.empty();
    return;
  }
  featuredPuzzleChainValid = true;
  featuredPuzzleRetryAt.Wake();
  ShowMove(std::move(step.state));
}

void FeaturedMoveQueue::PresentFeaturedPuzzle(const std::string& context, const Core::Level& level,
                                              const Core::BoardState& authority, int revision, int moves) {
  EnsureFeaturedArrivalContext(context);
  // If the replay fails, the server's position is shown alone and no move can be added to the
  // queue, though the queued ones are still sent. With 5 moves served and 2 replayed, the count is
  // 7.
  const std::optional<Core::BoardState> predicted = PredictFeaturedPuzzle(context, level, authority, revision);
  featuredPuzzleChainValid = predicted.has_value();
  app.level = level;
  app.state = predicted.value_or(authority);
  app.moves = moves + (predicted ? Queued() : 0);
  app.hintChip = NoChip;
}

bool FeaturedMoveQueue::ProcessFeaturedPuzzleQueue() {
  if (featuredPuzzleActions.empty()) {
    return false;
  }
  if (featuredPuzzleWorker || app.Account().FeaturedBusy() || !featuredPuzzleRetryAt.Due()) {
    return true;
  }
  const FeaturedPuzzleAction& head = featuredPuzzleActions.front();
  const Networking::FeaturedCommand* pending = app.Account().PendingFeaturedCommand();
  // Another command is still pending, so the queue yields to it. A pending command equal to the
  // head is the head's own earlier attempt and may be sent again.
  if (pending && (pending->path != head.path || pending->body != head.body)) {
    return false;
  }
  if (head.path.starts_with(StormRoot)) {
    SendHead<Networking::StormEnvelope>();
  } else {
    SendHead<Networking::CupEnvelope>();
  }
  return true;
}

void FeaturedMoveQueue::LoadFeaturedPuzzleJournal(const std::string& owner) {
  JournalReading reading = owner.empty() ? JournalReading() : ReadFeaturedJournal(host, owner);
  featuredPuzzleActions = std::move(reading.actions);
  featuredPuzzleWorker = false;
  // An inaccessible file may still hold moves, and a new move would overwrite it, so the fault
  // blocks queueing.
  featuredPuzzleStorageFault = reading.trouble == JournalReading::Trouble::Inaccessible;
  featuredPuzzleChainValid = false;
  featuredPuzzleAwaitingAuthority = !featuredPuzzleActions.empty();
  // Makes replies to requests from the previous queue count for nothing.
  ++featuredPuzzleGeneration;
  featuredPuzzleRetryAt.Wake();
  if (reading.trouble != JournalReading::Trouble::None) {
    app.Featured().featuredStatus = "Не удалось прочитать очередь ходов. Проверь свободное место.";
    // Signing in rarely happens on a screen that has the status line, and entering one clears it.
    Toast(app.Featured().featuredStatus);
  }
}

std::optional<Core::BoardState> FeaturedMoveQueue::PredictFeaturedPuzzle(const std::string& context,
                                                                         const Core::Level& level,
                                                                         Core::BoardState authority,
                                                                         int revision) const {
  Core::BoardState board = std::move(authority);
  for (const FeaturedPuzzleAction& action : featuredPuzzleActions) {
    // With the server at 7, moves expecting 8 and 9 fit in turn. If the server is already at 8
    // while the first is still queued, 8 - 1 is not 8 and there is no prediction. An empty queue
    // gives the server's position itself.
    if (action.context != context || action.beforeBoard != PuzzleEngine::StateKey(board) ||
        action.expectedRevision - 1 != revision) {
      return std::nullopt;
    }
    Core::StepResult step = PuzzleEngine::Step(level, board, action.chipId);
    // The stored key is compared with a fresh step, so a move that now leads elsewhere is not
    // shown.
    if (!step.changed || PuzzleEngine::StateKey(step.state) != action.expectedBoard) {
      return std::nullopt;
    }
    board = std::move(step.state);
    revision = action.expectedRevision;
  }
  return board;
}

void FeaturedMoveQueue::EnsureFeaturedArrivalContext(const std::string& context) {
  // Repeated snapshots of the same context leave the run number alone.
  if (context != featuredArrivalContext) {
    featuredArrivalContext = context;
    ++app.run;
  }
}

void FeaturedMoveQueue::ShowMove(Core::BoardState reached) {
  app.state = std::move(reached);
  ++app.moves;
  app.Haptics().HapticPulse();
  app.Sounds().PlaySound(false);
  app.Board().RenderBoard(false);
}

template <class Envelope>
void FeaturedMoveQueue::SendHead() {
  // A copy, because settling replaces the queue while the head is still needed.
  const FeaturedPuzzleAction head = featuredPuzzleActions.front();
  const auto settle = [this, head, generation = featuredPuzzleGeneration](const std::optional<Envelope>& reply,
                                                                          const std::string& error, std::int64_t code) {
    // Leaves the worker flag alone, as it may by now belong to a request of the new queue.
    if (generation != featuredPuzzleGeneration) {
      return;
    }
    featuredPuzzleWorker = false;
    // The account may have changed within this frame, before its journal is loaded; the move is not refused then.
    if (head.owner != app.Account().AccountId()) {
      return;
    }
    Outcome outcome = DefinitiveRefusal(code) ? Outcome::Refused : Outcome::Unconfirmed;
    if (reply) {
      const ServedPosition predicted{head.context, head.expectedRevision, head.expectedBoard};
      // Context, revision and board must all agree; otherwise the reply is valid but the
      // prediction was wrong.
      outcome = PositionIn(*reply) == predicted ? Outcome::AsPredicted : Outcome::Diverged;
    }
    if (FinishFeaturedPuzzleHead(outcome, error)) {
      app.Featured().Receive(reply, error);
    }
  };
  // Set before the request, so that a callback run within the call could clear it for good.
  featuredPuzzleWorker = true;
  app.Account().RequestFeatured<Envelope>(head.path, head.body, settle);
}

bool FeaturedMoveQueue::FinishFeaturedPuzzleHead(Outcome outcome, const std::string& error) {
  FeaturedSync& sync = app.Featured();
  // The server may or may not have made the move, so the head stays and goes out again unchanged.
  if (outcome == Outcome::Unconfirmed) {
    sync.ShowError(error, "Подтверждение не получено. Повторяем тот же ход.");
    featuredPuzzleRetryAt.Postpone(ResendSeconds);
    return false;
  }
  std::vector<FeaturedPuzzleAction> rest(featuredPuzzleActions.begin() + 1, featuredPuzzleActions.end());
  // Later moves were predicted from the head's result. If the head of three diverges or is
  // refused, the other two go as well.
  const bool cancelsRest = outcome != Outcome::AsPredicted && !rest.empty();
  if (cancelsRest) {
    rest.clear();
  }
  // If the write fails, the head stays queued and its reply is not adopted; the same request is
  // sent again later.
  if (!SaveFeaturedPuzzleJournal(std::move(rest))) {
    featuredPuzzleRetryAt.Postpone(RewriteSeconds);
    return false;
  }
  // No move may follow until PresentFeaturedPuzzle has replayed the rest on a served position.
  featuredPuzzleChainValid = false;
  sync.PollAtOnce();
  if (cancelsRest) {
    Toast("Поле обновилось. Зависимые неподтверждённые ходы отменены.");
  }
  if (outcome == Outcome::Refused) {
    // There is no reply to adopt here, so new moves wait until NoteAuthority is called.
    featuredPuzzleAwaitingAuthority = true;
    sync.ShowError(error, "Поле изменилось. Обновляем его.");
    featuredPuzzleRetryAt.Postpone(ResendSeconds);
    return false;
  }
  featuredPuzzleRetryAt.Wake();
  return true;
}

bool FeaturedMoveQueue::SaveFeaturedPuzzleJournal(std::vector<FeaturedPuzzleAction> actions) {
  FeaturedPuzzleJournal journal{app.Account().AccountId(), std::move(actions)};
  // Any successful write also lifts an earlier fault. The queue in memory changes only after it,
  // so it matches the file.
  featuredPuzzleStorageFault = !WriteFeaturedJournal(host, journal);
  if (featuredPuzzleStorageFault) {
    app.Featured().featuredStatus =
        "Очередь ходов не сохранена. Освободи место; уже принятый запрос безопасно повторится.";
    return false;
  }
  featuredPuzzleActions = std::move(journal.actions);
  return true;
}

}  // namespace Vusk::UI
