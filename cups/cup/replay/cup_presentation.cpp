/*
 * Compares each new snapshot of the player's match with the one before, and decides from the
 * difference what to sound and whether to replay the round. Adopt handles the snapshots; Update,
 * between them, fires the replay's due events and the countdown. Two sets of keys, for rounds seen
 * and for things heard, keep a repeated snapshot or frame from playing anything again.
 */
#include "cups/cup/replay/cup_presentation.hpp"

#include "app/screen_kit.hpp"
#include "cups/cup/replay/cup_effects.hpp"
#include "cups/cup/replay/cup_replay.hpp"
#include "cups/sync/featured_sync.hpp"
#include "rooms/race/race_style.hpp"

namespace Vusk::UI {
namespace {

using namespace Networking;

constexpr std::array<const char*, LastCupStage + 1> StageNames = {"1/8", "1/4", "1/2", "финале"};
constexpr double StageNoticeSeconds = 7;
/// A round that arrives with less of its reveal left is not replayed.
constexpr std::int64_t ShortestReplayMs = 500;
constexpr int CountedSeconds = 3;

}  // namespace

void CupPresentation::Adopt(const CupMatch* previous) {
  const CupMatch* match = cup.MyCupMatch();
  // Recorded before the early returns below, so a round that arrives in silence counts as seen and
  // is not replayed by a later snapshot.
  const bool newRound =
      match && match->lastRound && !match->lastRound->id.empty() && cupSeenRounds.insert(match->lastRound->id).second;
  // The exchange stands first so that one snapshot uses up the entry flag, even when the cup is
  // not being presented.
  if (std::exchange(cupPresentationEntry, false) || !app.Featured().Presenting(PlayMode::Cup)) {
    replay.Stop();
    return;
  }
  if (!previous) {
    return;
  }
  AnnounceResult(*previous);
  if (match && match->id == previous->id) {
    AnnounceRound(*previous, *match);
    if (newRound) {
      StartReplay(*previous, *match);
    }
  }
}

void CupPresentation::Update(const CupMatch& match) {
  if (!app.Featured().Presenting(PlayMode::Cup)) {
    replay.Stop();
    return;
  }
  FireDueEvents(match);
  if (IsFighting(match) && !InResolution(match)) {
    CountDown(match);
  }
}

void CupPresentation::Interrupt() {
  replay.Stop();
  // With no round remembered, the next look at the countdown only notes the second and makes no
  // sound.
  cupCountdownRound.clear();
  cupPresentationEntry = true;
}

void CupPresentation::Enter() {
  Interrupt();
  cupStageNotice.clear();
}

void CupPresentation::Forget() {
  Enter();
  cupSeenRounds.clear();
  cupHeardEvents.clear();
}

std::string CupPresentation::StageNotice() const {
  return host.Time() < cupStageNoticeUntil ? cupStageNotice : "";
}

void CupPresentation::AnnounceResult(const CupMatch& previous) {
  // Looked up by the old id, because the player's current match may already be that of the next
  // stage.
  const CupMatch* match = FindBy(cup->bracket, &CupMatch::id, previous.id);
  if (!match || !IsDecided(*match) || IsDecided(previous) || !FirstHearing("result:" + match->id)) {
    return;
  }
  const bool won = cup.IsSelf(match->winnerId);
  app.Featured().PlayFeaturedSound(won ? "CupVictory" : "CupDefeat");
  // The notice waits for the cup to move past the stage that was won. Stage 1 reads "Победа в
  // 1/4!"; a stage beyond the table would make `at` throw.
  if (won && cup.Is(CupStatus::StageWait) && match->stage < cup->stage) {
    cupStageNotice = fmt::format("Победа в {}!", StageNames.at(match->stage));
    cupStageNoticeUntil = host.Time() + StageNoticeSeconds;
  }
}

void CupPresentation::AnnounceRound(const CupMatch& previous, const CupMatch& match) {
  // Sounds only on the step from the reveal of one round to the orders of the very next: from 3 to
  // 4, but not from 3 to 5.
  if (IsFighting(match) && !InResolution(match) && InResolution(previous) && match.round == previous.round + 1LL &&
      FirstHearing(fmt::format("start:{}:{}", match.id, match.round))) {
    app.Featured().PlayFeaturedSound("CupRound");
  }
}

void CupPresentation::StartReplay(const CupMatch& previous, const CupMatch& match) {
  const CupRound& round = match.lastRound.value();
  // The snapshot before must have shown this same round still taking orders; otherwise the player
  // joined too late for a replay to make sense.
  const bool sawOrders = previous.round == round.round && !InResolution(previous);
  const bool complete = !round.beforeFighters.empty() && !round.afterFighters.empty();
  const std::int64_t remainingMs = round.resolutionEndsAt - app.ServerNow();
  if (InResolution(match) && sawOrders && complete && remainingMs >= ShortestReplayMs) {
    replay.Begin(round, cup.Self().participantId, host.Time(), remainingMs);
  }
}

void CupPresentation::FireDueEvents(const CupMatch& match) {
  const CupRound* round = replay.Round();
  if (!round) {
    return;
  }
  if (!match.lastRound || match.lastRound->id != round->id || !IsFighting(match) || !InResolution(match) ||
      app.ServerNow() >= round->resolutionEndsAt) {
    replay.Stop();
    return;
  }
  const float elapsed = replay.CupPresentationElapsed(host.Time());
  for (const CupRoundEvent& event : round->events) {
    // Both times are on the replay's clock, not in real milliseconds. The time is tested first,
    // since FirstHearing marks the id as heard and would silence an event that is not due yet.
    // After a slow frame, all events passed meanwhile fire together in their sorted order.
    if (static_cast<float>(event.atMs) <= elapsed && FirstHearing(event.id)) {
      effects.PresentCupEvent(event);
      app.Featured().PlayFeaturedSound(CupEventSound(event.type));
    }
  }
}

void CupPresentation::CountDown(const CupMatch& match) {
  std::string round = fmt::format("{}:{}", match.id, match.round);
  const std::int64_t second = WholeSecondsLeft(match.roundEndsAt - app.ServerNow());
  // Needs an earlier look at the same round, so entering with 2 seconds left is silent until the
  // 1. The key below also keeps a second from sounding twice if the deadline moves back.
  const bool ticked = round == cupCountdownRound && second < cupCountdownSecond;
  if (ticked && second >= 1 && second <= CountedSeconds &&
      FirstHearing(fmt::format("countdown:{}:{}", round, second))) {
    app.Featured().PlayFeaturedSound("CupCountdown");
  }
  cupCountdownRound = std::move(round);
  cupCountdownSecond = second;
}

}  // namespace Vusk::UI
