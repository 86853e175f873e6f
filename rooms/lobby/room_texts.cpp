/*
 * Words room snapshots and stakes for the lobby, the board and the result sheets, changing no
 * state. RoomStatusText deals with waiting first and then picks the race, co-op or duel wording,
 * each of which tells a final snapshot from one still in play. The tests run in order and the
 * first match wins, so moving one can change what a player reads.
 */
#include "rooms/lobby/room_texts.hpp"

#include <vector>

#include <fmt/format.h>

#include "account/wire/room_rules.hpp"
#include "base/counted.hpp"
#include "base/lists.hpp"
#include "base/text.hpp"
#include "rooms/race/race_style.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {
namespace {

using namespace Networking;

const char* RaceOutcome(const RoomSnapshot& room) {
  // A negative winner is a draw and is tested first, since it would otherwise read like a race won
  // by the other player.
  if (room.winner < 0) {
    return "Ничья.";
  }
  return room.winner == room.you ? "Ты выиграл гонку!" : "Гонка завершена.";
}

/// What ended the race before both racers had finished; nothing when they both did.
const char* RaceCut(const std::string& reason) {
  if (reason == FinishReason::Disconnect) {
    return "Один из игроков потерял связь.";
  }
  if (IsOneOf(reason, {FinishReason::Surrender, FinishReason::Forfeit})) {
    return "Один из игроков вышел из гонки.";
  }
  if (IsOneOf(reason, {FinishReason::Deadline, FinishReason::DeadlineDraw})) {
    return "Время вышло.";
  }
  return nullptr;
}

std::string RaceText(const RoomSnapshot& room) {
  // The final test comes before the status, because a race can be finished for this player while
  // the other still runs. A win after a lost connection joins two sentences: "Ты выиграл гонку!
  // Один из игроков потерял связь."
  if (IsFinalSnapshot(room)) {
    const char* cut = RaceCut(room.finishReason);
    return fmt::format("{} {}", RaceOutcome(room), cut != nullptr ? cut : "Итог по ходам и времени сохранён.");
  }
  return room.status == RoomStatus::Finished ? "Ты финишировал. Ждём соперника — затем сравним ходы и время."
                                             : "12 полей. Побеждает меньшая сумма ходов; при равенстве — время.";
}

const char* CoopText(const RoomSnapshot& room) {
  if (IsFinalSnapshot(room)) {
    return "Все задачи решены вместе!";
  }
  return room.you == room.turn ? "Твой ход. Какую фишку толкнём?" : "Ход друга. Подумай над следующим ходом.";
}

// The player's own win is tested before the reasons, so someone whose opponent lost the connection
// reads of a win, and the reasons are left to a player who did not win.
const char* DuelText(const RoomSnapshot& room) {
  if (!IsFinalSnapshot(room)) {
    return "Кто первым решит три задачи?";
  }
  if (room.ranked && room.winner < 0) {
    return "Ничья. Рейтинг не изменился.";
  }
  if (room.winner == room.you) {
    return "Ты выиграл эту дуэль!";
  }
  if (room.finishReason == FinishReason::Disconnect) {
    return "Партия завершена из-за потери связи.";
  }
  if (room.finishReason == FinishReason::Surrender) {
    return "Ты завершил эту партию.";
  }
  return room.finishReason == FinishReason::Deadline ? "Время вышло. Итог определён сервером."
                                                     : "Друг оказался быстрее.";
}

// In a duel this is progress, so a levelIndex of 2 out of 3 reads "2/3". In the other modes the
// turn hides the connection state while the room is playing. The seat must be a valid index into
// the players.
std::string SeatState(const RoomSnapshot& room, int seat) {
  if (room.mode == RoomMode::Duel) {
    return fmt::format("{}/{}", room.players[seat].levelIndex, RoomTotal(room));
  }
  if (seat == room.turn && room.status == RoomStatus::Playing) {
    return "ходит";
  }
  return room.players[seat].connected ? "на связи" : "отошёл";
}

}  // namespace

std::string RoomStatusText(const RoomSnapshot& room) {
  if (room.status == RoomStatus::Waiting) {
    return "Ждём друга. Поделись приглашением.";
  }
  if (IsRaceRoom(room)) {
    return RaceText(room);
  }
  return room.mode == RoomMode::Coop ? CoopText(room) : DuelText(room);
}

std::string RaceSettlement(const RoomSnapshot& room) {
  const char* cut = RaceCut(room.finishReason);
  return cut != nullptr ? cut : RaceComparisonText;
}

std::string SeatName(std::string_view name) {
  // The server keeps a name to 20 letters; a longer one is not cut inside its place.
  constexpr std::size_t Longest = 24;
  return ShortServerName(name, Longest);
}

std::vector<NameLine> SeatLines(const RoomSnapshot& room) {
  std::vector<NameLine> lines;
  for (int seat = 0; seat < Count(room.players); ++seat) {
    // In a duel at 2 of 3, the player's own line continues after the name with " · ты   2/3", and
    // the other's with "   2/3".
    lines.push_back({.name = SeatName(room.players[seat].name),
                     .after = fmt::format("{}   {}", seat == room.you ? " · ты" : "", SeatState(room, seat))});
  }
  // An empty room passes this test too and gets the waiting line alone.
  if (room.players.size() <= 1) {
    lines.push_back({.before = "Ждём второго игрока…"});
  }
  return lines;
}

// The terms open the text in each state. Any state other than reserved or refunded is worded as
// settled, with the coins received, so a new state would need its own branch.
std::string StakeText(const RoomStake& stake) {
  const std::string terms =
      fmt::format("Взнос: {} · приз победителю: {}. ", Counted(stake.entryFee, Nouns::Coins), stake.prize);
  if (stake.state == StakeState::Reserved) {
    return terms + "Монеты внесены.";
  }
  if (stake.state == StakeState::Refunded) {
    return terms + "Взнос возвращён.";
  }
  return terms + fmt::format("Получено: {}.", Counted(stake.receivedCoins, Nouns::Coins));
}

}  // namespace Vusk::UI
