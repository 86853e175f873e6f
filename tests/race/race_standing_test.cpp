/*
 * Builds a room reply by hand, turns it into a standing at a chosen time, and checks the clocks
 * and the lead text drawn from it. RunningRace is the shared starting point that the tests of
 * standings alter. Time is passed in as an argument, so nothing waits.
 */
#include "rooms/race/race_standing.hpp"

#include <gtest/gtest.h>

#include "account/wire/room_snapshot.hpp"
#include "rooms/race/race_style.hpp"

namespace Vusk::UI {
namespace {

using Networking::RoomSnapshot;

constexpr std::int64_t Start = 1'000'000;

/// Ten seconds into the race, as the second seat sees it.
RoomSnapshot RunningRace() {
  return {.matchStatus = "playing",
          .you = 1,
          .serverNow = Start + 10'000,
          .startsAt = Start,
          .deadlineAt = Start + 600'000,
          .players = {{.name = "Анна", .elapsedMs = 10'000}, {.name = "Борис", .elapsedMs = 10'000}}};
}

TEST(RaceClocks, CountdownRoundsUpAndRaceTimeRoundsDown) {
  // The countdown rounds up to a whole second and the race time down to a tenth: 83'450 ms is 1:24
  // left but 1:23.4 run.
  const struct {
    std::int64_t milliseconds;
    const char* countdown;
    const char* time;
  } cases[] = {{-5, "0:00", "0:00.0"},     {0, "0:00", "0:00.0"},      {1, "0:01", "0:00.0"},
               {59'001, "1:00", "0:59.0"}, {83'450, "1:24", "1:23.4"}, {600'000, "10:00", "10:00.0"}};
  for (const auto& [milliseconds, countdown, time] : cases) {
    EXPECT_EQ(RaceCountdown(milliseconds), countdown);
    EXPECT_EQ(RaceTime(milliseconds), time);
  }
}

TEST(RoomStanding, RunsTheTimeOfThoseStillRacingUpToTheDeadline) {
  RoomSnapshot room = RunningRace();
  // A finished racer's time stays at the reported 10'000, while the own racer, still playing, runs
  // on to 12'500.
  room.players[0].finishedAt = Start + 10'000;

  const RaceStanding soon = RoomStanding(room, Start + 12'500);
  EXPECT_EQ(soon.own.elapsedMs, 12'500);
  EXPECT_EQ(soon.other->elapsedMs, 10'000);
  EXPECT_EQ(soon.RemainingMs(), 587'500);

  const RaceStanding late = RoomStanding(room, Start + 700'000);
  EXPECT_EQ(late.own.elapsedMs, 600'000);
  EXPECT_EQ(late.RemainingMs(), 0);

  room.matchStatus = "finished";
  room.finishedAt = Start + 11'000;
  const RaceStanding over = RoomStanding(room, Start + 700'000);
  // A finished match goes back to the server's own time of 10'000, and the race's length is
  // finishedAt minus startsAt, 11'000.
  EXPECT_EQ(over.own.elapsedMs, 10'000);
  EXPECT_EQ(over.elapsedMs, 11'000);
}

TEST(RoomStanding, MakesSenseOfOddReplies) {
  RoomSnapshot room = RunningRace();
  room.race.emplace();
  room.players[0] = {.name = "  ", .completed = 99, .totalMoves = -4};
  // Nobody sits at index 7, so the own progress is empty and players[0] still counts as the other.
  room.you = 7;

  const RaceStanding standing = RoomStanding(room, room.serverNow);
  EXPECT_EQ(standing.deadlineMs, 600'000);
  EXPECT_EQ(standing.own.elapsedMs, 0);
  EXPECT_EQ(standing.otherName, "СОПЕРНИК");
  EXPECT_EQ(standing.other->completed, 12);
  EXPECT_EQ(standing.other->totalMoves, 0);
}

TEST(RaceLead, FollowsTheMatchStatusEvenWithoutAStartTime) {
  const struct {
    const char* matchStatus;
    const char* lead;
  } cases[] = {{"waiting", "Ожидаем второго игрока"},
               {"countdown", "Оба игрока начнут одновременно"},
               {"playing", "Равный прогресс · итог по ходам, затем времени"},
               {"finished", "Ничья · гонка завершена"}};
  for (const auto& [matchStatus, lead] : cases) {
    RoomSnapshot room = RunningRace();
    room.matchStatus = matchStatus;
    // Without a start time the reported 10'000 stands, though the reply is 5'000 ms old by then.
    room.startsAt = 0;
    const RaceStanding standing = RoomStanding(room, room.serverNow + 5'000);
    EXPECT_EQ(RaceLead(standing), lead) << matchStatus;
    EXPECT_FALSE(standing.clockStarted) << matchStatus;
    EXPECT_EQ(standing.own.elapsedMs, 10'000) << matchStatus;
    EXPECT_EQ(standing.elapsedMs, 0) << matchStatus;
  }
}

TEST(RaceLead, NamesWhoIsAheadFromTheOwnSeat) {
  // Finishing counts first, then completed fields, then fewer moves: 3 fields in 9 moves lead 2
  // fields in 2.
  const struct {
    RacerProgress own;
    RacerProgress other;
    const char* lead;
  } cases[] = {
      {{12, 30}, {11, 20}, "Ты на финише · ждём итог соперника"},
      {{11, 20}, {12, 30}, "Соперник на финише · твой итог ещё впереди"},
      {{3, 9}, {2, 2}, "Ты впереди по полям · это ещё не итог"},
      {{2, 2}, {3, 9}, "Соперник впереди по полям · это ещё не итог"},
      {{3, 3}, {3, 3}, "Равный прогресс · итог по ходам, затем времени"},
      {{3, 3}, {3, 4}, "Равный прогресс · меньше ходов пока у тебя"},
      {{3, 4}, {3, 3}, "Равный прогресс · меньше ходов пока у соперника"},
  };
  for (const auto& [own, other, lead] : cases) {
    RoomSnapshot room = RunningRace();
    // The own racer sits at index 1, hence the order. No finishedAt is set: twelve completed
    // fields alone count as a finish here.
    room.players = {{.completed = other.completed, .totalMoves = other.totalMoves},
                    {.completed = own.completed, .totalMoves = own.totalMoves}};
    EXPECT_EQ(RaceLead(RoomStanding(room, room.serverNow)), lead);
  }
}

}  // namespace
}  // namespace Vusk::UI
