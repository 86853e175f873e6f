/*
 * Decides whether a snapshot brings a result that has not been announced yet, and opens the
 * matching sheet for it. Announce is the entry: a final is recorded first and then shown as a race
 * or as a common result, while a finished stage goes straight to its sheet. The keys stored by
 * FirstSight hold back repeats, since the same snapshot can be shown more than once. Titles and
 * rewards are chosen by comparing the winner with the player's own seat.
 */
#include "rooms/lobby/room_results.hpp"

#include "account/account_client.hpp"
#include "account/wire/room_rules.hpp"
#include "app/feedback/game_sounds.hpp"
#include "app/play/victory_sheet.hpp"
#include "app/screen_kit.hpp"
#include "player/quests/daily_quests.hpp"
#include "rooms/lobby/room_bridge.hpp"
#include "rooms/lobby/room_texts.hpp"
#include "rooms/race/race_hud.hpp"
#include "rooms/weekly/team_album.hpp"

namespace Vusk::UI {
namespace {

using Networking::RoomAlbumEntry;
using Networking::RoomPlayer;
using Networking::RoomSnapshot;
namespace RoomStatus = Networking::RoomStatus;

bool IsCoop(const RoomSnapshot& room) {
  return room.mode == Networking::RoomMode::Coop;
}

// A draw counts as lost here, because a negative winner equals no seat. FinalTitle and FinalReward
// therefore deal with a ranked draw, and RaceTitle with any draw, before asking this.
bool Lost(const RoomSnapshot& room) {
  return !IsCoop(room) && room.winner != room.you;
}

bool RankedDraw(const RoomSnapshot& room) {
  return room.ranked && room.winner < 0;
}

bool PerfectFinal(const RoomSnapshot& room) {
  // An event is judged by its whole album. The size must be tested too, since all_of is true for
  // an empty album and for a short one whose entries are all perfect.
  if (!room.eventId.empty()) {
    return room.album.size() == Networking::WeeklyLevels && std::ranges::all_of(room.album, &RoomAlbumEntry::perfect);
  }
  return !Lost(room) && room.lastResult && room.lastResult->perfect;
}

const char* FinalTitle(const RoomSnapshot& room) {
  if (IsCoop(room)) {
    return "На одной волне!";
  }
  if (RankedDraw(room)) {
    return "Ничья";
  }
  return Lost(room) ? "Хорошая дуэль!" : "Победа!";
}

const char* FinalReward(const RoomSnapshot& room) {
  if (room.ranked) {
    return RankedDraw(room) ? "Рейтинг сохранился. Можно сыграть ещё раз."
                            : "Рейтинг рассчитан сервером. Открой таблицу игроков.";
  }
  return Lost(room) ? "Можно сыграть ещё раз." : "Результат сохранён в локальной коллекции.";
}

const char* RaceTitle(const RoomSnapshot& room) {
  if (room.winner < 0) {
    return "Ничья";
  }
  return Lost(room) ? "Хорошая гонка!" : "Победа в гонке!";
}

// A missing seat becomes one with default values, so the race result can still be shown.
RoomPlayer SeatOrEmpty(const RoomPlayer* seat) {
  return seat ? *seat : RoomPlayer{};
}

}  // namespace

// The key of a stage is stored even when the room is not in intermission, so a result first met
// outside the pause is not shown late. Races get no stage sheets.
void RoomResults::Announce(const RoomSnapshot& room, bool tokenEarned) {
  const bool race = IsRaceRoom(room);
  // FirstSight stands last because it stores the key: a finished snapshot that is not yet final
  // must not use it up. A second final of room ABC123 finds "final:ABC123" stored and is not
  // recorded again.
  if (room.status == RoomStatus::Finished && IsFinalSnapshot(room) && FirstSight("final:" + room.code)) {
    RecordFinal(room);
    if (race) {
      ShowRaceFinal(room);
    } else {
      ShowFinal(room, tokenEarned);
    }
  } else if (!race && room.lastResult && FirstSight(room.lastResult->id) && room.status == RoomStatus::Intermission) {
    ShowStage(room, tokenEarned);
  }
}

void RoomResults::RecordFinal(const RoomSnapshot& room) {
  app.progress.RecordRoom(room.code, room.mode, true, room.you, room.winner, room.completed, room.totalLevels);
  app.Account().Refresh();
  app.Sounds().PlaySound(true);
}

// A text from RecordWeeklyTeam takes the place of the usual reward line.
void RoomResults::ShowFinal(const RoomSnapshot& room, bool tokenEarned) {
  app.WinSheet().ShowWin({.kind = VictoryKind::RoomFinal,
                          .perfect = PerfectFinal(room),
                          .title = FinalTitle(room),
                          .reward = app.Album().RecordWeeklyTeam(tokenEarned).value_or(FinalReward(room))});
}

void RoomResults::ShowRaceFinal(const RoomSnapshot& room) {
  app.Quests().RecordDailyHumanRace(room);
  const RoomPlayer own = SeatOrEmpty(OwnSeat(room));
  const RoomPlayer other = SeatOrEmpty(OtherSeat(room));
  app.Race().ShowRaceFinal(RaceTitle(room), own.totalMoves, own.elapsedMs, other.totalMoves, other.elapsedMs,
                           RaceSettlement(room) + (room.ranked ? " Рейтинг рассчитан сервером." : " Партия завершена."),
                           [this] { app.Bridge().LeaveRoom(); });
}

// Needs a snapshot with a lastResult, which Announce has tested before the call.
void RoomResults::ShowStage(const RoomSnapshot& room, bool tokenEarned) {
  const Networking::RoomResult& result = room.lastResult.value();
  app.Sounds().PlaySound(true);
  app.WinSheet().ShowWin({.kind = VictoryKind::RoomStage,
                          .perfect = result.perfect,
                          .title = IsCoop(room) ? "Сработались!" : "Этап пройден!",
                          .moves = result.moves,
                          .par = result.par,
                          .reward = tokenEarned ? "Недельный альбом собран идеально! Получен памятный жетон." : ""});
}

}  // namespace Vusk::UI
