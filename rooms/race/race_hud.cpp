/*
 * Shows online and practice races through one RaceStanding, taken either from the bot's race or
 * from the room. BuildRaceHud creates the block and hands some of its texts to the game screen.
 * From then on RenderRaceHud refreshes the block alone, and RenderRaceCounters refreshes it
 * together with the other texts, the reset button and the board. Both do nothing until the block
 * exists.
 */
#include "rooms/race/race_hud.hpp"

#include "account/wire/room_rules.hpp"
#include "app/board/board_view.hpp"
#include "app/game/game_screen.hpp"
#include "app/game/moves_label.hpp"
#include "app/screen_kit.hpp"
#include "base/text.hpp"
#include "rooms/lobby/room_bridge.hpp"
#include "rooms/lobby/room_panel.hpp"
#include "rooms/lobby/room_texts.hpp"
#include "rooms/race/practice_race.hpp"
#include "rooms/race/race_style.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {
namespace {

// "Ты", 3 and 17 give "Ты: 3/12 · 17 ход.". An empty name leaves the text starting with the colon,
// ready to follow a name that is set separately.
std::string SummaryOf(std::string_view name, int completed, int totalMoves) {
  return fmt::format("{}: {}/{} · {} ход.", name, completed, RaceFields, totalMoves);
}

}  // namespace

void RaceHud::BuildRaceHud(const Ref<Node>& parent) {
  const float width = app.shell->Width() - 32;
  const Ref<Node> hud = Height(ui.Rect(parent, "RaceHud"), 142);
  block = Block{.card = RaceScoreCard(ui, hud, width, app.IsPracticeRace() ? "ХОДЫ БОТА" : "ХОДЫ СОПЕРНИКА"),
                .ownTrack = RaceTrack(ui, hud, "OwnTrack", 90, width, RaceSelfColor),
                .otherTrack = RaceTrack(ui, hud, "OtherTrack", 116, width, RaceOpponentColor)};

  GameScreen& screen = app.Game();
  // The game screen's text slots now refer to nodes of this block, so whatever is written through
  // them appears here. A rebuilt block must be bound again.
  screen.titleText = block->card.clock;
  screen.subtitleText = block->card.lead;
  screen.countText = block->ownTrack.count;
  screen.moveText = block->card.ownMoves;
}

// Unlike RenderRaceHud, this also requires the game to be visible, because it touches the screen's
// own texts and the board.
void RaceHud::RenderRaceCounters() {
  if (!app.gameVisible || !block || !app.IsRace()) {
    return;
  }
  const RaceStanding standing = Standing();
  GameScreen& screen = app.Game();
  screen.kickerText->SetText(Kicker(standing.own));
  RenderRaceHud();
  screen.messageText->SetText(Message(standing));
  screen.resetButton->SetInteractable(app.CanPlay());
  app.Lobby().ShowRoomPlayers();
  app.Board().RenderBoard(app.animating);
}

void RaceHud::RenderRaceHud() {
  if (!block || !app.IsRace()) {
    return;
  }
  const RaceStanding standing = Standing();
  block->card.Render(standing);
  block->ownTrack.Render("ТЫ", standing.own);
  block->otherTrack.Render(standing.otherName, standing.other);
}

std::vector<NameLine> RaceHud::RacePlayerLines() const {
  if (app.IsPracticeRace()) {
    // Both racers share a single line here. The bot's progress is read without a test, so a
    // practice standing must have `other` set.
    const RaceStanding standing = Standing();
    return {{.before = SummaryOf("Ты", standing.own.completed, standing.own.totalMoves) + "    " +
                       SummaryOf("Бот", standing.other->completed, standing.other->totalMoves)}};
  }
  if (!app.room || app.room->players.empty()) {
    return {{.before = "Пригласи друга в гонку."}};
  }
  std::vector<NameLine> lines;
  for (const Networking::RoomPlayer& seat : app.room->players) {
    const std::string after = SummaryOf("", seat.completed, seat.totalMoves) + " · " + RaceTime(seat.elapsedMs);
    // The own seat is recognised by its address inside app.room, so the loop must go over
    // references; a copy would never match. Without an own seat, all players are listed by name.
    if (&seat == OwnRacePlayer()) {
      lines.push_back({.before = "Ты" + after});
    } else {
      lines.push_back({.name = SeatName(seat.name), .after = after});
    }
  }
  return lines;
}

// The pointer leads into app.room and must not be kept after the room is replaced or dropped.
const Networking::RoomPlayer* RaceHud::OwnRacePlayer() const {
  return app.room ? OwnSeat(*app.room) : nullptr;
}

const Networking::RoomPlayer* RaceHud::OtherRacePlayer() const {
  return app.room ? OtherSeat(*app.room) : nullptr;
}

// Without a room this gives the default standing, which is where the zero totals outside a race
// come from.
RaceStanding RaceHud::Standing() const {
  if (app.IsPracticeRace()) {
    return app.Practice().Standing();
  }
  return app.room ? RoomStanding(*app.room, app.ServerNow()) : RaceStanding{};
}

// For an online race app.room is read unchecked, so it must be set.
std::string RaceHud::Kicker(const RacerProgress& own) const {
  const char* kind = "ГОНКА · БОТ";
  if (!app.IsPracticeRace()) {
    kind = app.room->ranked ? "ГОНКА · РЕЙТИНГ" : "ГОНКА · ДУЭЛЬ";
  }
  // The field in play is one past the completed count: 0 completed reads "Поле 1 из 12". At 12 the
  // first branch is taken, so 13 never appears.
  return own.Finished() ? fmt::format("{}\nФиниш · 12/12", kind)
                        : fmt::format("{}\nПоле {} из 12", kind, own.completed + 1);
}

// The order of the tests matters. A decided practice race comes before the finish test, or a
// player who has finished would still be told to wait for the result. Online, any room status
// other than Playing hands the text over to the bridge; app.room must be set for that.
std::string RaceHud::Message(const RaceStanding& standing) const {
  const bool practice = app.IsPracticeRace();
  if (practice && standing.phase == RacePhase::Finished) {
    return "Гонка завершена. Результаты — в итоговом окне.";
  }
  if (!practice && app.room->status != Networking::RoomStatus::Playing) {
    return app.Bridge().RoomMessage();
  }
  if (standing.own.Finished()) {
    return "Ты на финише. Итог — после соперника или лимита.";
  }
  if (practice && app.Practice().InIntermission()) {
    return "Поле решено. Следующее через мгновение…";
  }
  return fmt::format("Ориентир: {}. Заново: +1 ход.", MovesLabel(app.level.par));
}

}  // namespace Vusk::UI
