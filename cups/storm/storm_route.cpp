/*
 * Holds the storm run and is the way through which server replies come in and commands other than
 * moves go out. A reply replaces the whole run, then the board compares the old and new snapshots
 * for sounds and notices, and last the screen is rebuilt or refreshed if the storm is showing.
 */
#include "cups/storm/storm_route.hpp"

#include "account/wire/served_board.hpp"
#include "app/board/board_view.hpp"
#include "app/game/game_screen.hpp"
#include "app/screen_kit.hpp"
#include "app/shell/screen_shell.hpp"
#include "cups/storm/storm_board.hpp"
#include "cups/sync/featured_paths.hpp"
#include "cups/sync/featured_sync.hpp"

namespace Vusk::UI {

void StormRoute::OpenStormRoute() {
  if (!app.Featured().CanEnterFeaturedMode()) {
    return;
  }
  app.Featured().EnterFeaturedMode(PlayMode::Storm);
  app.StormPlay().InterruptPresentation();
  app.StormPlay().PrepareStormBoard();
  app.Shell().BuildShell();
}

void StormRoute::ReceiveStorm(const std::optional<Networking::StormEnvelope>& envelope, const std::string& error) {
  if (!envelope || envelope->serverNow <= 0) {
    app.Featured().RejectReply(error, "Не удалось прочитать забег.");
    return;
  }
  app.Featured().AcceptReply(envelope->serverNow, envelope->economy);
  // The run is replaced in place, because the sheets and the route screen hold references to it.
  // The old one is kept for the comparisons below.
  const StormState previous = std::exchange(run, StormState(envelope->run));
  app.StormPlay().AdoptStormPresentation(previous);
  if (app.Featured().Showing(PlayMode::Storm)) {
    if (run.UnplayableBoard() && !previous.UnplayableBoard()) {
      Toast(Networking::UnplayableBoardText);  // Once, though every poll brings the same board back.
    }
    ShowRun(previous);
  }
}

void StormRoute::SendStormCommand(const std::string& type, const std::string& path) {
  const bool start = type == Networking::StormCommand::Start;
  // Only a start can do without a run, since the other commands need its id for their path.
  if (!start && !run) {
    return;
  }
  app.Featured().SendCommand(start ? StartStormPath : StormActionPath(run->id),
                             {.type = type,
                              .path = path,
                              .revision = run.Revision(),
                              .chipId = NoChip,
                              .rulesVersion = start ? StormRulesVersion : 0},
                             "Подтверждаем ход…");
  app.StormPlay().RenderStormCounters();
}

void StormRoute::ShowRun(const StormState& previous) {
  // Copied before the queue presents the board again, which can change the position.
  const Core::BoardState drawn = app.state;
  app.StormPlay().PrepareStormBoard();
  // The shell is rebuilt when the view changes or the game's labels are missing. Otherwise an
  // unchanged poll refreshes just the counters, without redrawing the board.
  if (run.StormViewKey() != previous.StormViewKey() || (StormPlaying() && !app.Game().titleText)) {
    app.Shell().BuildShell();
  } else if (StormPlaying()) {
    // A refused move takes the position back and leaves the revision as it was.
    if (run.Revision() != previous.Revision() || app.state != drawn) {
      app.Board().RenderBoard(false);
    }
    app.StormPlay().RenderStormCounters();
  }
}

}  // namespace Vusk::UI
