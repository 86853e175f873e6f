// What the game screen says about the board that it shows.
#include "account/wire/room_rules.hpp"
#include "app/board/board_view.hpp"
#include "app/game/game_screen.hpp"
#include "app/game/moves_label.hpp"
#include "app/play/solo_hints.hpp"
#include "app/play/victory_sheet.hpp"
#include "app/screen_kit.hpp"
#include "base/text.hpp"
#include "core/puzzle/level_rules.hpp"
#include "cups/cup/cup_screen.hpp"
#include "cups/storm/storm_board.hpp"
#include "player/wallet/player_wallet.hpp"
#include "rooms/lobby/room_bridge.hpp"
#include "rooms/lobby/room_panel.hpp"
#include "rooms/race/race_hud.hpp"
#include "rooms/weekly/team_album.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {

// Redraws the game screen from the app's current state. Storm, cup and race have counters of their
// own and return early, so the rest is reached in none of them.
void GameScreen::RenderCounters() {
  if (app.IsStorm()) {
    app.StormPlay().RenderStormCounters();
    return;
  }
  if (app.IsCup()) {
    app.Cup().RenderCupView();
    return;
  }
  if (app.IsRace()) {
    app.Race().RenderRaceCounters();
    return;
  }
  // titleText stands for all the labels: the ones below are used without a check of their own.
  if (!app.gameVisible || !titleText) {
    return;
  }
  if (app.IsSolo()) {
    RenderSoloTexts();
  } else {
    RenderRoomTexts();
  }
  countText->SetText(fmt::format("{} / {}", app.Board().ChipsAtGoal(), app.state.chips.size()));
  moveText->SetText(std::to_string(app.moves));
  RenderTools();
  app.Lobby().ShowRoomPlayers();
  app.Lobby().RefreshInviteButton();
  app.Board().RenderBoard(app.animating);
  app.Album().RefreshTeamAlbum();
}

// Updates only the room message and the countdown to the next stage, and so spares a full
// RenderCounters.
void GameScreen::RefreshRoomCountdowns() {
  using namespace Networking::RoomStatus;
  // app.room is dereferenced below on the strength of this check.
  if (!app.InRoom()) {
    return;
  }
  if (messageText && IsOneOf(app.room->status, {Countdown, Intermission})) {
    messageText->SetText(app.Bridge().RoomMessage());
  }
  if (const Ref<TextLabel>& countdown = app.WinSheet().CountdownText()) {
    countdown->SetText(fmt::format("Следующий этап через {}…", app.Bridge().SecondsUntil(app.room->nextAt)));
  }
}

void GameScreen::RenderSoloTexts() {
  kickerText->SetText(SoloKicker());
  // A weekly level, and its words, come from the server.
  titleText->SetText(app.dailyDate.empty() ? NeutralServerText(app.level.title) : "Сегодняшний толчок");
  subtitleText->SetText(NeutralServerText(app.level.subtitle));
  parText->SetText(MovesLabel(app.level.par));
  messageText->SetText(SoloMessage());
}

void GameScreen::RenderRoomTexts() {
  // The mode is already a room's while its lobby is open and no room exists yet.
  const Networking::RoomSnapshot none;
  const Networking::RoomSnapshot& room = app.room ? *app.room : none;
  const bool coop = app.mode == PlayMode::Coop;
  const int total = RoomTotal(room);
  // levelIndex counts from zero and the label from one: of three levels, index 1 gives 2/3, and
  // index 3, past the end, is held at 3/3. RoomTotal has to be at least 1 even for the empty
  // snapshot, because std::clamp is undefined when the upper bound is below the lower.
  const int stage = std::clamp(room.levelIndex, 0, total - 1) + 1;
  kickerText->SetText(fmt::format("{} · ЭТАП {}/{}", coop ? "ВМЕСТЕ" : "ДУЭЛЬ", stage, total));
  titleText->SetText(coop ? "Один план на двоих" : "Три шага к победе");
  subtitleText->SetText(coop ? "Общее поле. Ходите по очереди." : "Одинаковые поля. Кто решит первым?");
  parText->SetText(fmt::format("{} / {}", room.completed, total));
  messageText->SetText(app.Bridge().RoomMessage());
}

void GameScreen::RenderTools() {
  const bool solo = app.IsSolo();
  const bool usable = solo ? !app.BoardBusy() : app.CanPlay();
  // Solo undo looks at the local history; in a room the snapshot's canUndo decides, and without a
  // room the button stays off.
  undoButton->SetInteractable(usable && (solo ? !app.history.empty() : app.room && app.room->canUndo));
  resetButton->SetInteractable(usable);
  // Once a solo level is won the hint button gives way to the continue button; outside solo play
  // both are hidden.
  hintButton->SetActive(solo && !app.won);
  hintButton->SetInteractable(usable);
  hintText->SetText(fmt::format("Подсказка · {}", app.Wallet().WalletHints()));
  continueButton->SetActive(solo && app.won);
}

// The first match wins: week, then day, then expedition group, then the bare level number. A level
// with localIndex 4 in a group reads 4/10; the 10 is fixed in the text and not counted.
std::string GameScreen::SoloKicker() const {
  if (!app.activeWeek.empty()) {
    return fmt::format("ЭКСПЕДИЦИЯ НЕДЕЛИ · {}/10", app.level.localIndex);
  }
  if (!app.dailyDate.empty()) {
    return "ЗАДАЧА ДНЯ · " + app.dailyDate;
  }
  if (const Core::ExpeditionGroup* group = app.catalog.GroupFor(app.level)) {
    return fmt::format("{} · {}/10", ToUpper(group->title), app.level.localIndex);
  }
  return fmt::format("УРОВЕНЬ {}", app.level.id);
}

// A win outranks a shown hint, and a hint outranks the rule of the level.
const char* GameScreen::SoloMessage() const {
  if (app.won) {
    return "Все фишки дома. Красиво!";
  }
  // A hintChip below zero means that no hint is showing.
  if (app.hintChip >= 0) {
    return HintShownMessage;
  }
  return Core::HasMarks(app.level) ? "Символы фишек и гнёзд должны совпасть." : "Все фишки должны оказаться в кольцах.";
}

}  // namespace Vusk::UI
