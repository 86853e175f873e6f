/*
 * Drives the requests of both server-run modes from one frame step. A request goes out of that
 * step only when the account client is free and the move queue has nothing to do; a pending
 * command is then repeated before any poll, and polls are made only for the mode on show. The
 * featuredPollAt timer sets the pace: it is postponed before each request of the step, and again
 * after a reply to a new command. Replies pass through Receive to the cup or the storm.
 */
#include "cups/sync/featured_sync.hpp"

#include "account/account_client.hpp"
#include "account/api/response.hpp"
#include "account/wire/room_rules.hpp"
#include "app/screen_kit.hpp"
#include "app/shell/navigator.hpp"
#include "app/shell/screen_shell.hpp"
#include "cups/cup/cup_screen.hpp"
#include "cups/cup/cup_state.hpp"
#include "cups/storm/storm_board.hpp"
#include "cups/storm/storm_route.hpp"
#include "cups/sync/featured_move_queue.hpp"
#include "cups/sync/featured_paths.hpp"
#include "player/account/account_sheet.hpp"
#include "player/saves/run_journal.hpp"
#include "rooms/client/room_client.hpp"
#include "rooms/race/practice_race.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {
namespace {

// Seconds until the next request.
constexpr double AfterResend = 3;
constexpr double AfterBadReply = 3;
constexpr double AfterAnsweredCommand = 0.15;
constexpr double AfterUnansweredCommand = 2;
constexpr double AfterStormPoll = 0.75;
constexpr double AfterCupPoll = 1;
constexpr double AfterUrgentCupPoll = 0.12;

/// So close to a round's deadline the cup is polled quickly, for the replay to begin on time.
constexpr std::int64_t UrgentWithinMs = 1500;
constexpr int FirstServerError = 500;

// With a deadline at 10000, a clock at 8600 polls after 0.12 s, since 10000 < 10100; at 8500 the
// two sides are equal and the delay stays 1 s. A deadline already past counts as urgent too.
double CupPollDelay(const Networking::CupMatch* match, std::int64_t now) {
  const bool urgent = match && IsFighting(*match) && PhaseEndsAt(*match) < now + UrgentWithinMs;
  return urgent ? AfterUrgentCupPoll : AfterCupPoll;
}

}  // namespace

// HttpTooEarly joins the permanent codes, so RequestAs polls soon after it and hands its reason to
// the refusal callback.
bool DefinitiveRefusal(std::int64_t code) {
  return Networking::Permanent(code) || code == Networking::HttpTooEarly;
}

void FeaturedSync::UpdateFeaturedModes() {
  // Goes first, so that a change of account has dropped the old cup and run before anything is
  // sent.
  FollowAccount();
  if (app.HasAccount() && !app.Account().FeaturedBusy() && !app.FeaturedMoves().ProcessFeaturedPuzzleQueue() &&
      featuredPollAt.Due()) {
    ResendOrPoll();
  }
  UpdateFeaturedClocks();
}

// Pausing interrupts both modes, whichever is on show. Resuming only clears the flag, so nothing
// that was cut off starts again from here.
void FeaturedSync::SuspendFeaturedPresentation(bool paused) {
  featuredPresentationPaused = paused;
  if (paused) {
    app.Cup().InterruptPresentation();
    app.StormPlay().InterruptPresentation();
    audio.DropCues();
  }
}

bool FeaturedSync::Showing(PlayMode mode) const {
  return app.gameVisible && app.mode == mode;
}

bool FeaturedSync::CanEnterFeaturedMode() {
  if (!app.HasAccount()) {
    app.AccountScreen().OpenAccount();
    Toast("Для режима нужен аккаунт.");
    return false;
  }
  // Queued moves must be confirmed first, and the checks stop at the first failure, so the player
  // sees one reason at a time.
  if (app.FeaturedMoves().Queued() > 0) {
    Toast("Дождись подтверждения последних ходов.");
    return false;
  }
  // A room with a final snapshot no longer blocks entry, while a search for an opponent does even
  // without a room.
  if ((app.room && !IsFinalSnapshot(*app.room)) || app.Rooms().IsMatchmaking()) {
    Toast("Сначала заверши комнату или отмени поиск соперника.");
    return false;
  }
  return true;
}

void FeaturedSync::EnterFeaturedMode(PlayMode mode) {
  app.Practice().StopPracticeRace();
  app.Runs().CancelCloudRun();
  sheets.CloseOverlay();
  // Runs while app.mode still names the mode being left; the new one is set only afterwards.
  app.Navigation().LeaveBoard();
  app.mode = mode;
  app.networkBusy = false;
  app.gameVisible = true;
  app.activeWeek.clear();
  app.dailyDate.clear();
  featuredStatus.clear();
  PollAtOnce();
}

bool FeaturedSync::FeaturedPending() const {
  return app.Account().PendingFeaturedCommand() != nullptr;
}

// Drops the request without a status or a callback when another command is pending or there is no
// account, so `refused` cannot be relied on to report that.
void FeaturedSync::SendCommand(const std::string& path, Networking::FeaturedRequest request, std::string status,
                               Refused refused) {
  if (FeaturedPending() || !app.HasAccount()) {
    return;
  }
  // Has to be set before ToJson writes the body, or the posted command would lack its id.
  request.requestId = host.random.NewId();
  featuredStatus = std::move(status);
  Request(path, ToJson(request), Pace::AfterCommand, std::move(refused));
}

void FeaturedSync::Receive(const std::optional<Networking::CupEnvelope>& reply, const std::string& error) {
  app.Cup().ReceiveCup(reply, error);
}

void FeaturedSync::Receive(const std::optional<Networking::StormEnvelope>& reply, const std::string& error) {
  app.Storm().ReceiveStorm(reply, error);
}

void FeaturedSync::AcceptReply(std::int64_t serverNow, const std::optional<Core::EconomyState>& economy) {
  app.FeaturedMoves().NoteAuthority();
  // A reply stamped 105000 that is taken in at 103000 local time gives an offset of 2000.
  app.serverOffset = serverNow - app.UtcMillis();
  if (economy) {
    app.Account().ReceiveRoomEconomy(featuredAccountId, economy);
  }
  featuredStatus.clear();
}

void FeaturedSync::RejectReply(const std::string& error, const char* fallback) {
  ShowError(error, fallback);
  featuredPollAt.Postpone(AfterBadReply);
}

void FeaturedSync::ShowError(const std::string& error, const char* fallback) {
  featuredStatus = error.empty() ? fallback : NeutralServerText(error);
}

void FeaturedSync::FollowAccount() {
  const Networking::AccountIdentity* account = app.Account().Account();
  // Being signed out matches the empty id. A sign-out still finds the old id here and goes on to
  // clear what was held for it.
  if (account ? account->id == featuredAccountId : featuredAccountId.empty()) {
    return;
  }
  // Stored before the rest, so the journal is loaded for the new account and the next frame finds
  // nothing to do.
  featuredAccountId = app.Account().AccountId();
  app.Cup().ForgetCup();
  app.Storm().ForgetRun();
  PollAtOnce();
  app.FeaturedMoves().LoadFeaturedPuzzleJournal(featuredAccountId);
  // Other screens are left alone. A cup or storm screen is rebuilt for a new account, or left for
  // home when there is none.
  if (!Showing(PlayMode::Cup) && !Showing(PlayMode::Storm)) {
    return;
  }
  if (account) {
    app.Shell().BuildShell();
  } else {
    app.mode = PlayMode::Solo;
    app.Navigation().ShowHome();
  }
}

void FeaturedSync::ResendOrPoll() {
  if (const Networking::FeaturedCommand* pending = app.Account().PendingFeaturedCommand()) {
    // Copied, so that the path and body passed on do not depend on the command the account client
    // holds.
    const Networking::FeaturedCommand command = *pending;
    featuredPollAt.Postpone(AfterResend);
    Request(command.path, command.body, Pace::AsPlanned);
  } else if (Showing(PlayMode::Cup)) {
    // Postponed before the request goes out, so a poll that never gets a reply still has a
    // successor planned.
    featuredPollAt.Postpone(CupPollDelay(app.Cup().State().MyCupMatch(), app.ServerNow()));
    Request(app.Cup().PollPath(), std::nullopt, Pace::AsPlanned);
  } else if (Showing(PlayMode::Storm)) {
    featuredPollAt.Postpone(AfterStormPoll);
    Request(CurrentStormPath, std::nullopt, Pace::AsPlanned);
  }
}

// The path alone picks the reply type: whatever does not start with CupsRoot is read as a storm
// reply.
void FeaturedSync::Request(const std::string& path, const std::optional<std::string>& body, Pace pace,
                           Refused refused) {
  if (path.starts_with(CupsRoot)) {
    RequestAs<Networking::CupEnvelope>(path, body, pace, std::move(refused));
  } else {
    RequestAs<Networking::StormEnvelope>(path, body, pace, std::move(refused));
  }
}

template <class Envelope>
void FeaturedSync::RequestAs(const std::string& path, const std::optional<std::string>& body, Pace pace,
                             Refused refused) {
  const auto complete = [this, pace, refused = std::move(refused)](const std::optional<Envelope>& reply,
                                                                   const std::string& error, std::int64_t code) {
    Receive(reply, error);
    // Comes after Receive, so a command's delay is set later than one set while its reply was
    // handled. A poll keeps the delay it already has.
    if (pace == Pace::AfterCommand) {
      // A 503 counts as answered and brings the next request after 0.15 s; a failure that is
      // neither definitive nor 500 and up waits 2 s.
      const bool answered = reply || DefinitiveRefusal(code) || code >= FirstServerError;
      featuredPollAt.Postpone(answered ? AfterAnsweredCommand : AfterUnansweredCommand);
    }
    // Narrower than `answered`: a server error does not by itself tell the caller that the command
    // was refused.
    if (!reply && DefinitiveRefusal(code) && refused) {
      refused(error);
    }
  };
  app.Account().RequestFeatured<Envelope>(path, body, complete);
}

// Sound moves on whichever screen is shown. The storm draws its counters while a board is played
// and its route clock otherwise.
void FeaturedSync::UpdateFeaturedClocks() {
  audio.UpdateFeaturedAudio();
  if (Showing(PlayMode::Cup)) {
    app.Cup().RenderCupClock();
  } else if (Showing(PlayMode::Storm) && app.Storm().StormPlaying()) {
    app.StormPlay().RenderStormCounters();
  } else if (Showing(PlayMode::Storm)) {
    app.Storm().RenderStormRouteClock();
  }
}

}  // namespace Vusk::UI
