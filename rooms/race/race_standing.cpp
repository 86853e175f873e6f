/*
 * Turns a room snapshot into a RaceStanding, and a standing into one line of text. A snapshot is
 * already old when it is shown, so the phase decides whether its times are run on to `now` or
 * stand still. Counts from the reply are clamped and time differences stop at zero, so that the
 * views need no checks of their own.
 */
#include "rooms/race/race_standing.hpp"

#include <algorithm>

#include "account/wire/room_rules.hpp"
#include "base/lists.hpp"
#include "base/text.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {
namespace {

using Networking::RoomPlayer;
using Networking::RoomSnapshot;
namespace RoomStatus = Networking::RoomStatus;

// Any status not named here, even an unknown one, counts as Running.
RacePhase PhaseOf(const RoomSnapshot& room) {
  if (room.matchStatus == RoomStatus::Finished) {
    return RacePhase::Finished;
  }
  if (room.matchStatus == RoomStatus::Waiting) {
    return RacePhase::Waiting;
  }
  return room.matchStatus == RoomStatus::Countdown ? RacePhase::Countdown : RacePhase::Running;
}

/// Never negative, and safe from overflow whatever times a reply holds.
std::int64_t Between(std::int64_t from, std::int64_t to) {
  // With the start raised to at least 0 and `to` above it, the difference cannot exceed `to`. From
  // -5 to 100 gives 100, and from 200 to 100 gives 0.
  const std::int64_t start = std::max<std::int64_t>(0, from);
  return to > start ? to - start : 0;
}

std::int64_t RaceMatchElapsedMs(const RoomSnapshot& room, std::int64_t now) {
  if (room.startsAt <= 0) {
    return 0;
  }
  // A finished match ignores `now`, or its clock would go on running. If the finish time is
  // absent, the time of the snapshot stands in for it.
  if (PhaseOf(room) == RacePhase::Finished) {
    return Between(room.startsAt, room.finishedAt > 0 ? room.finishedAt : room.serverNow);
  }
  return Between(room.startsAt, now);
}

// The reported time holds up to the snapshot, so only the time since then is added. With 40000
// reported, serverNow 100000 and now 101500, the result is 41500. A finished player, or a match
// that is not running, keeps the reported time.
std::int64_t RaceElapsedCurrentMs(const RoomSnapshot& room, const RoomPlayer& player, std::int64_t now) {
  const std::int64_t reported = std::max<std::int64_t>(0, player.elapsedMs);
  if (player.finishedAt > 0 || room.startsAt <= 0 || PhaseOf(room) != RacePhase::Running) {
    return reported;
  }
  // The racer's time stops growing at the deadline, even if the snapshot that ends the match comes
  // later.
  const std::int64_t until = room.deadlineAt > 0 ? std::min(now, room.deadlineAt) : now;
  // A snapshot taken before the start must not count the wait, so the later of the two times is
  // the base.
  return reported + Between(std::max(room.serverNow, room.startsAt), until);
}

RacerProgress ProgressOf(const RoomSnapshot& room, const RoomPlayer& player, std::int64_t now) {
  return {.completed = std::clamp(player.completed, 0, RaceFields),
          .totalMoves = std::max(0, player.totalMoves),
          .elapsedMs = RaceElapsedCurrentMs(room, player, now)};
}

// Compares finish, then fields, then moves, and stops at the first difference. The own finish is
// tested first, so it also decides the line when both have finished.
const char* RunningLead(const RacerProgress& own, const RacerProgress& other) {
  if (own.Finished()) {
    return "Ты на финише · ждём итог соперника";
  }
  if (other.Finished()) {
    return "Соперник на финише · твой итог ещё впереди";
  }
  if (own.completed != other.completed) {
    return own.completed > other.completed ? "Ты впереди по полям · это ещё не итог"
                                           : "Соперник впереди по полям · это ещё не итог";
  }
  if (own.totalMoves == other.totalMoves) {
    return "Равный прогресс · итог по ходам, затем времени";
  }
  return own.totalMoves < other.totalMoves ? "Равный прогресс · меньше ходов пока у тебя"
                                           : "Равный прогресс · меньше ходов пока у соперника";
}

const char* FinalLead(RaceVerdict verdict) {
  if (verdict == RaceVerdict::Draw) {
    return "Ничья · гонка завершена";
  }
  return verdict == RaceVerdict::Won ? "Твоя победа · гонка завершена" : "Соперник победил · гонка завершена";
}

}  // namespace

// Reaches 0 at the deadline and stays there: 50000 elapsed of 60000 leaves 10000, and 61000
// elapsed leaves 0.
std::int64_t RaceStanding::RemainingMs() const {
  return Between(elapsedMs, deadlineMs);
}

// A negative winner reads as a draw even while the match is undecided, so the phase must be
// checked before the verdict is used.
RaceVerdict VerdictFor(int seat, int winner) {
  if (winner < 0) {
    return RaceVerdict::Draw;
  }
  return winner == seat ? RaceVerdict::Won : RaceVerdict::Lost;
}

const RoomPlayer* OtherSeat(const RoomSnapshot& room) {
  // Seat 1 for the player in seat 0, and seat 0 for any other value of `you`.
  const int seat = room.you == 0 ? 1 : 0;
  return seat < Count(room.players) ? &room.players[seat] : nullptr;
}

RaceStanding RoomStanding(const RoomSnapshot& room, std::int64_t now) {
  // The countdown is measured from `now` to the start, the reverse of the elapsed time, so it
  // falls to 0 once the start has passed.
  RaceStanding standing{.phase = PhaseOf(room),
                        .clockStarted = room.startsAt > 0,
                        .verdict = VerdictFor(room.you, room.winner),
                        .otherName = "ОЖИДАНИЕ",
                        .elapsedMs = RaceMatchElapsedMs(room, now),
                        .startsInMs = Between(now, room.startsAt)};
  if (const RoomPlayer* own = OwnSeat(room)) {
    standing.own = ProgressOf(room, *own, now);
  }
  // With the second seat free, `other` stays empty and the placeholder name above is kept.
  if (const RoomPlayer* other = OtherSeat(room)) {
    standing.other = ProgressOf(room, *other, now);
    standing.otherName = IsBlank(other->name) ? "СОПЕРНИК" : NeutralServerText(other->name);
  }
  // Otherwise the generator's default deadline stays in force.
  if (room.race && room.race->deadlineMs > 0) {
    standing.deadlineMs = room.race->deadlineMs;
  }
  return standing;
}

std::string RaceLead(const RaceStanding& standing) {
  switch (standing.phase) {
    case RacePhase::Waiting:
      return "Ожидаем второго игрока";
    case RacePhase::Countdown:
      return "Оба игрока начнут одновременно";
    case RacePhase::Running:
      // A missing opponent is compared as one with no fields and no moves.
      return RunningLead(standing.own, standing.other.value_or(RacerProgress{}));
    case RacePhase::Finished:
      // Leaves the switch for the shared return below, which also covers a value outside the enum.
      break;
  }
  return FinalLead(standing.verdict);
}

}  // namespace Vusk::UI
