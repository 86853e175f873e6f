/*
 * Turns what arrives about a room into changes of the shared app state and then of the screen. A
 * snapshot without a level or a board goes to the lobby, a prediction is drawn at once, and
 * another one is shown unless it is older than the one held for the same room. The board paths
 * first compare the snapshot with the held state, then overwrite that state through AdoptBoard,
 * and only then redraw, so the comparisons must stay ahead of the adoption. Finished stages and
 * results go to RoomResults last, when the board beneath them is up to date.
 */
#include "rooms/lobby/room_bridge.hpp"

#include <limits>

#include "account/wire/room_rules.hpp"
#include "app/board/board_view.hpp"
#include "app/game/game_screen.hpp"
#include "app/menus/modes_menu.hpp"
#include "app/play/victory_sheet.hpp"
#include "app/screen_kit.hpp"
#include "app/shell/navigator.hpp"
#include "app/shell/screen_shell.hpp"
#include "base/lists.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "player/inbox/invite_sheet.hpp"
#include "player/saves/run_journal.hpp"
#include "rooms/lobby/room_panel.hpp"
#include "rooms/lobby/room_texts.hpp"
#include "rooms/race/practice_race.hpp"
#include "rooms/race/race_hud.hpp"
#include "rooms/weekly/weekly_store.hpp"

namespace Vusk::UI {

using Networking::RoomSnapshot;
namespace RoomStatus = Networking::RoomStatus;

// The revision guards only authoritative board snapshots of the held room: at revision 7, one of
// revision 6 is dropped, while 7 is shown again. A snapshot of another room is shown whatever its
// revision.
void RoomBridge::OnRoomSnapshot(RoomSnapshot snapshot) {
  NormalizeSnapshot(snapshot);
  if (!snapshot.currentLevel || !snapshot.board) {
    ShowLobby(snapshot);
  } else if (snapshot.predicted) {
    ShowPredicted(snapshot);
  } else if (!ShowsRoom(snapshot) || snapshot.revision >= app.room->revision) {
    ShowAuthoritative(snapshot);
  }
}

// Keeps the difference between the two clocks: a server time of 10,500 against a local 10,000
// gives 500. Zero or less counts as no time and leaves the last offset in place.
void RoomBridge::OnServerTime(std::int64_t serverNow) {
  if (serverNow > 0) {
    app.serverOffset = serverNow - app.UtcMillis();
  }
}

void RoomBridge::OnRoomClosed(const std::string& message) {
  app.room.reset();
  app.networkBusy = false;
  app.mode = PlayMode::Solo;
  app.Navigation().ShowHome();
  if (!message.empty()) {
    Toast(message);
  }
}

void RoomBridge::OnNetworkError(const std::string& message) {
  Toast(message);
  OnNetworkBusy(false);
}

void RoomBridge::OnNetworkBusy(bool busy) {
  app.networkBusy = busy;
  app.Game().RenderCounters();
}

void RoomBridge::ReturnToRoom(RoomSnapshot snapshot) {
  // For a room already held, ShowLobby only refreshes an existing panel and opens nothing, so the
  // mode is set first when the player is away from the room's board.
  if (ShowsRoom(snapshot) && !(app.InRoom() && app.gameVisible)) {
    app.Navigation().SetMode(RoomPlayMode(snapshot.mode));
  }
  OnRoomSnapshot(std::move(snapshot));
}

void RoomBridge::LeaveRoom() {
  // Must come before OnRoomClosed, which sets the mode to Solo: StopPracticeRace returns early in
  // that mode and would keep the race.
  app.Practice().StopPracticeRace();
  sheets.CloseOverlay();
  app.DropRoom();
  OnRoomClosed("");
}

void RoomBridge::OnRaceLeft(const Networking::RoomSnapshot& snapshot) {
  // Not once the player has gone into another room or a game meanwhile.
  if (!app.room && !app.gameVisible && IsRaceRoom(snapshot)) {
    // The snapshot is announced without being adopted, so the player stays out of the room.
    results.Announce(snapshot, false);
  }
}

// A room held for another mode than the current one counts as no room here.
std::string RoomBridge::RoomMessage() const {
  if (!app.room || app.room->mode != ModeName(app.mode)) {
    return "Создай комнату и позови друга.";
  }
  if (app.room->status == RoomStatus::Countdown) {
    return fmt::format("Начинаем через {}…", SecondsUntil(app.room->startsAt));
  }
  if (app.room->status == RoomStatus::Intermission) {
    return fmt::format("Следующее поле через {}…", SecondsUntil(app.room->nextAt));
  }
  return RoomStatusText(*app.room);
}

std::vector<NameLine> RoomBridge::RoomPlayerLines() const {
  if (!app.room) {
    return {};
  }
  return IsRaceRoom(*app.room) ? app.Race().RacePlayerLines() : SeatLines(*app.room);
}

// Rounds up, so 2,100 ms left reads as 3, and a time already past reads as 1. Subtracting as
// doubles cannot overflow, and the upper bound keeps the cast to int in range.
int RoomBridge::SecondsUntil(std::int64_t serverTime) const {
  const double seconds = std::ceil((static_cast<double>(serverTime) - static_cast<double>(app.ServerNow())) / 1000);
  return static_cast<int>(std::clamp<double>(seconds, 1, std::numeric_limits<int>::max()));
}

bool RoomBridge::ShowsRoom(const RoomSnapshot& snapshot) const {
  return app.room && app.room->code == snapshot.code;
}

// Reads the snapshot's level without a test. The callers are reached only from OnRoomSnapshot,
// which sends a snapshot without a level to the lobby.
bool RoomBridge::ShowsFieldOf(const RoomSnapshot& snapshot) const {
  return ShowsRoom(snapshot) && app.room->currentLevel && app.level.id == snapshot.currentLevel->id &&
         snapshot.mode == ModeName(app.mode);
}

// The mode held so far tells what is being interrupted, so both checks come before the room and
// the mode are overwritten.
void RoomBridge::AdoptRoom(const RoomSnapshot& snapshot) {
  // A link or an invitation may bring a room in the middle of a practice race or a solo board.
  if (app.IsPracticeRace()) {
    app.Practice().StopPracticeRace();
  } else if (app.IsSolo() && app.gameVisible) {
    app.Runs().CancelCloudRun();
  }
  app.room = snapshot;
  app.mode = RoomPlayMode(snapshot.mode);
  app.networkBusy = false;
}

void RoomBridge::AdoptBoard(const RoomSnapshot& snapshot) {
  AdoptRoom(snapshot);
  app.level = *snapshot.currentLevel;
  app.state = *snapshot.board;
  app.moves = snapshot.moves;
  app.history.clear();
  app.hintChip = NoChip;
  app.won = false;
  app.dailyDate.clear();
  app.activeWeek.clear();
  app.activeWeekly.reset();
}

void RoomBridge::RebuildBoard() {
  app.gameVisible = true;
  sheets.CloseOverlay();
  app.Navigation().LeaveBoard();
  app.Shell().BuildShell();
}

void RoomBridge::ShowLobby(const RoomSnapshot& snapshot) {
  // Asked before AdoptRoom, after which the answer would be true for a new room as well and its
  // lobby would not open.
  const bool known = ShowsRoom(snapshot);
  AdoptRoom(snapshot);
  if (!known) {
    app.gameVisible = false;
    app.Navigation().LeaveBoard();
    app.Shell().BuildShell();
    app.Modes().OpenRoomLobby();
  } else if (app.Lobby().roomInfoText) {
    app.Lobby().ShowRoomPlayers(RoomMessage());
    app.Lobby().RefreshInviteButton();
    sheets.FitOverlay();
  }
}

void RoomBridge::CloseRoomSheets() {
  // Over a board that has begun to play they would hide it, and cost the player the time they stay open.
  if (sheets.IsOpen(ModesMenu::RoomLobbyKind) || sheets.IsOpen(InviteSheet::Kind)) {
    sheets.CloseOverlay();
  }
}

// Redraws only, with no announcement: a result waits for the authoritative snapshot.
void RoomBridge::ShowPredicted(const RoomSnapshot& snapshot) {
  const bool sameBoard = app.gameVisible && ShowsFieldOf(snapshot);
  AdoptBoard(snapshot);
  if (sameBoard) {
    app.Board().RenderBoard(false);
    app.Game().RenderCounters();
  } else {
    RebuildBoard();
  }
}

void RoomBridge::ShowAuthoritative(const RoomSnapshot& snapshot) {
  const bool sameField = ShowsFieldOf(snapshot);
  const bool playBegins = ShowsRoom(snapshot) && app.room->status != snapshot.status &&
                          IsOneOf(snapshot.status, {RoomStatus::Countdown, RoomStatus::Playing});
  // When a prediction has already put the chips in place, the keys are equal and only the counters
  // are refreshed, so the chips do not slide twice.
  const bool chipsMoved = Core::PuzzleEngine::StateKey(app.state) != Core::PuzzleEngine::StateKey(*snapshot.board);
  AdoptBoard(snapshot);
  const bool tokenEarned =
      !snapshot.eventId.empty() && app.weeklyStore->RecordTeamWeek(snapshot.eventId, snapshot.album);
  if (!sameField) {
    RebuildBoard();
  } else if (chipsMoved && app.gameVisible) {
    Start(app.Board().AnimateState([this] { app.Game().RenderCounters(); }));
  } else {
    app.Game().RenderCounters();
  }
  if (sheets.IsOpen(VictoryKind::RoomStage) && snapshot.status != RoomStatus::Intermission) {
    sheets.CloseOverlay();
  }
  if (playBegins) {
    CloseRoomSheets();
  }
  // Comes last because the CloseOverlay calls above could otherwise close the sheet that this
  // opens.
  results.Announce(snapshot, tokenEarned);
}

}  // namespace Vusk::UI
