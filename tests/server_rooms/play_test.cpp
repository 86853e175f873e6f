/*
 * Plays races, duels and co-op rooms against a test server from two player seats, on a clock that
 * the tests advance by hand. The usual path is that the host opens a room, the guest joins by its
 * code and the countdown is waited out, since actions are refused before that. The snapshots that
 * actions and polls return are then compared with figures worked out beforehand. Solving takes no
 * clock time, so the results rest on the order in which the seats solve, wait and poll.
 */
#include <set>
#include <tuple>

#include "account/wire/room_rules.hpp"
#include "account/wire/weekly_event.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "core/puzzle/race_generator.hpp"
#include "server/services.hpp"
#include "tests/server_rig/taps.hpp"
#include "tests/server_rooms/rooms_test.hpp"

namespace Vusk::Testing {
namespace {

using Networking::ActionBody;
using Networking::RoomSnapshot;
using Server::Status;
using std::tuple;

using Races = RoomsTest;
using Duels = RoomsTest;
using Teams = RoomsTest;
using Actions = RoomsTest;

TEST_F(Races, RunBetweenGuestsThroughTwelveFreshFieldsAndEndWhenBothHaveFinished) {
  RoomSeat first{server};
  RoomSeat second{server};
  const RoomSnapshot waiting = first.Create("race");
  EXPECT_TRUE(IsValidSnapshot(waiting));
  EXPECT_EQ(tuple(waiting.you, waiting.status, waiting.totalLevels), tuple(0, "waiting", 12));
  const RoomSnapshot joined = second.Join(waiting.code);
  // Snapshots count in milliseconds and the test clock in seconds, so the countdown of 3 shows as
  // 3000.
  EXPECT_EQ(tuple(joined.you, joined.matchStatus, joined.startsAt - joined.serverNow), tuple(1, "countdown", 3000));
  EXPECT_EQ(ErrorOf(first.TryAct("reset")), "room_not_playing");
  clock.Advance(Countdown);

  // A reset costs a move in a race: this one gives the first player 31 moves against 30, and so
  // the defeat below.
  first.Act("reset");
  std::set<int> levelIds;
  for (int field = 0; field < 12; ++field) {
    const Core::Level level = first.Poll().currentLevel.value();
    EXPECT_EQ(level.par, Core::RaceGenerator::Pars.at(field));
    EXPECT_TRUE(level.solution.empty());
    // The insertion reports false for an id already in the set, so a field that came twice would
    // fail here, as would one from the catalogue.
    EXPECT_TRUE(levelIds.insert(level.id).second && ServerRig::Catalog().Get(level.id) == nullptr);
    const RoomSnapshot solved = first.SolveField();
    EXPECT_EQ(solved.levelIndex, field);
    EXPECT_TRUE(Core::PuzzleEngine::IsWon(solved.currentLevel.value(), solved.board.value()));
    // Stops one millisecond short of the 0.8 second intermission, then completes it. After the
    // twelfth field the player is finished instead of waiting for another.
    clock.Advance(0.799);
    EXPECT_EQ(first.Poll().status, field < 11 ? "intermission" : "finished");
    clock.Advance(0.001);
  }
  // The match goes on although the first player's own status is finished, because the second has
  // yet to solve a field.
  EXPECT_EQ(tuple(first.Poll().matchStatus, second.Poll().status), tuple("playing", "playing"));

  Solve(second, 12);
  const RoomSnapshot end = first.Poll();
  EXPECT_TRUE(IsValidSnapshot(end) && IsFinalSnapshot(end));
  EXPECT_EQ(tuple(end.winnerIndex, end.finishReason), tuple(1, "completed")) << "fewer moves beat less time";
  // Eleven intermissions of 0.8 seconds precede the last solve, hence 8800 ms. The second player
  // begins after all twelve of the first, at 9.6 seconds, and ends at 9.6 + 8.8 = 18.4.
  EXPECT_EQ(tuple(end.players[0].totalMoves, end.players[0].elapsedMs, end.players[0].phase),
            tuple(31, 8800, "finished"));
  EXPECT_EQ(tuple(end.players[1].totalMoves, end.players[1].elapsedMs), tuple(30, 18400));

  EXPECT_EQ(first.Leave().status, Status::Ok);
  // While the other player is still seated, the one who left gets Gone; once both have left, the
  // room is NotFound.
  EXPECT_EQ(first.TryPoll().status, Status::Gone);
  EXPECT_EQ(second.Poll().winnerIndex, 1);
  second.Leave();
  EXPECT_EQ(second.TryPoll().status, Status::NotFound);
}

TEST_F(Races, HaveNoUndoAndChargeAMoveForAReset) {
  Start("race");
  Solve(host, 3);
  const RoomSnapshot start = host.Poll();
  EXPECT_FALSE(host.TapBadly().canUndo);
  EXPECT_EQ(ErrorOf(host.TryAct("undo")), "undo_unavailable");
  const RoomSnapshot reset = host.Act("reset");
  EXPECT_EQ(reset.board, start.board);
  // The first three fields take one move each. The tap and the reset make 2 moves on this field
  // and 5 in all, and the refused undo raises neither the moves nor the revision.
  EXPECT_EQ(tuple(reset.moves, reset.players[0].totalMoves, reset.revision), tuple(2, 5, 5));
}

TEST_F(Races, EndAtTheDeadlineForTheOnlyFinisherOrInADraw) {
  Start("race");
  Solve(host, 12);
  Wait(600, {&guest});  // The one who has finished need not stay connected.
  const RoomSnapshot won = host.Poll();
  // The host's solving took 9.6 seconds before the wait, so this poll comes after the deadline,
  // yet finishedAt names the deadline itself.
  EXPECT_EQ(tuple(won.winnerIndex, won.finishReason, won.finishedAt), tuple(0, "deadline", won.startsAt + 600000));

  Start("race");
  // Being eleven fields ahead wins nothing in a race: without a finisher the deadline brings a
  // draw.
  Solve(host, 11);
  Wait(600, {&host, &guest});
  EXPECT_EQ(tuple(host.Poll().winnerIndex, host.Poll().finishReason), tuple(-1, "deadline_draw"));
}

TEST_F(Duels, GoToWhoeverSolvesThreeFieldsFirstAndAllowUndo) {
  Start("classic");
  const RoomSnapshot start = guest.Poll();
  EXPECT_EQ(start.currentLevel, host.Poll().currentLevel);
  const RoomSnapshot once = guest.TapBadly();
  guest.TapBadly();
  EXPECT_EQ(guest.Act("undo").board, once.board);
  const RoomSnapshot reset = guest.Act("reset");
  // Two taps, an undo and a reset make revision 4: taking moves back still counts upwards. Unlike
  // in a race, the reset also clears the moves, so the solve below can be perfect.
  EXPECT_EQ(tuple(reset.board, reset.moves, reset.canUndo, reset.revision), tuple(start.board, 0, false, 4));

  const RoomSnapshot stage = guest.SolveField();
  EXPECT_EQ(tuple(stage.status, stage.lastResult.value().perfect), tuple("intermission", true));
  // Each player advances alone: the guest's solve leaves the host playing its own field.
  EXPECT_EQ(tuple(host.Poll().status, host.Poll().players[1].levelIndex), tuple("playing", 1));
  clock.Advance(StageIntermission);
  EXPECT_NE(guest.SolveField().lastResult.value().id, stage.lastResult->id);
  clock.Advance(StageIntermission);
  guest.SolveField();

  const RoomSnapshot end = host.Poll();
  EXPECT_TRUE(IsValidSnapshot(end));
  EXPECT_EQ(tuple(end.status, end.winner, end.finishReason), tuple("finished", 1, "completed"));
  const auto game = HistoryOf(boris).at(0);
  EXPECT_EQ(tuple(game.mode, game.outcome, game.ranked), tuple("duel", "win", false));
  // The casual win enters the history but neither the rating nor the count of duel wins.
  EXPECT_EQ(tuple(ProgressionOf(boris).rating.games, ProgressionOf(boris).client.duelWins), tuple(0, 0));
}

TEST_F(Duels, GiveSixtySecondsToReconnect) {
  Start("classic");
  Wait(50, {&host});
  EXPECT_FALSE(host.Poll().players[1].connected);
  // Brings the guest back 59.999 seconds after the start, just in time. That poll begins a new
  // sixty seconds, which the next wait uses up.
  clock.Advance(9.999);
  EXPECT_EQ(guest.Poll().status, "playing");
  Wait(60, {&host});
  EXPECT_EQ(tuple(host.Poll().winner, host.Poll().finishReason), tuple(0, "disconnect"));

  Start("classic");
  clock.Advance(2);
  // The host is seen two seconds after the guest was last there, but outlasting the other by so
  // little does not win once both are past their sixty seconds.
  host.Poll();
  clock.Advance(120);
  EXPECT_EQ(tuple(host.Poll().winner, host.Poll().finishReason), tuple(-1, "disconnect")) << "both dropped out";
}

TEST_F(Duels, GoToTheLeaderWhenTimeRunsOut) {
  Start("classic");
  // One solved field is enough to win a duel at the deadline, where a race would be drawn.
  Solve(guest, 1);
  Wait(600, {&host, &guest});
  EXPECT_EQ(tuple(host.Poll().winner, host.Poll().finishReason), tuple(1, "deadline"));
}

TEST_F(Actions, RaiseOnlyTheOwnRevisionAndCountOnceAcrossARestart) {
  Start("classic");
  const RoomSnapshot start = host.Poll();
  const ActionBody tap{"move", WastedTaps(*start.currentLevel, *start.board, 1)[0], 0, 0, server.NewId()};
  const auto first = Read<RoomSnapshot>(host.TrySend(tap));
  EXPECT_EQ(tuple(first.ackActionId, first.replayed, first.revision), tuple(tap.actionId, false, 1));
  guest.TapBadly();
  guest.TapBadly();

  server.Restart();
  const auto again = Read<RoomSnapshot>(host.TrySend(tap));
  // The repeated tap still carries revision 0, which would be stale for a new action. Its known id
  // makes the server answer with the first result, so moves stay at 1.
  EXPECT_EQ(tuple(again.ackActionId, again.replayed, again.revision, again.moves), tuple(tap.actionId, true, 1, 1));
  EXPECT_EQ(again.board, first.board);
  // The guest's two taps raised only the guest's revision, or the host's repeat above would not
  // show 1.
  EXPECT_EQ(tuple(host.Poll().ackActionId, guest.Poll().revision), tuple("", 2));

  guest.Leave();
  EXPECT_EQ(Read<RoomSnapshot>(host.TrySend(tap)).ackActionId, tap.actionId) << "even once the match is over";
}

TEST_F(Actions, NeedNeitherAnIdentifierNorALevelIndex) {
  Start("race");
  Solve(host, 1);
  const auto reply = server.Post(host.Path("/action"), R"({"type":"reset","revision":1})", host.roomToken);
  EXPECT_EQ(Read<RoomSnapshot>(reply).revision, 2);
}

TEST_F(Actions, AreRefusedWithoutATraceWhenTheyAreWrong) {
  Start("race");
  // Uses up the id and brings the host to revision 1 with one move, the state that the cases below
  // start from and must leave unchanged.
  host.TrySend({"reset", -1, 0, 0, "used-action-id"});
  // An id sent again with a different body is refused, whereas the same body would be replayed. A
  // wrong level index counts as stale even when the revision is right. The last chip number is the
  // largest 32-bit int, so it parses but moves nothing.
  const struct {
    const char* body;
    const char* error;
  } cases[] = {
      {"[", "request_invalid"},
      {R"({"type":"reset"})", "request_invalid"},
      {R"({"type":"hint","revision":1})", "request_invalid"},
      {R"({"type":"move","chipId":"0","revision":1})", "request_invalid"},
      {R"({"type":"reset","revision":1,"actionId":"no"})", "request_invalid"},
      {R"({"type":"reset","revision":1,"actionId":"used-action-id"})", "request_reused"},
      {R"({"type":"reset","revision":0})", "revision_stale"},
      {R"({"type":"reset","revision":1,"levelIndex":99})", "revision_stale"},
      {R"({"type":"move","chipId":2147483647,"revision":1})", "move_idle"},
  };
  for (const auto& [body, error] : cases) {
    EXPECT_EQ(ErrorOf(server.Post(host.Path("/action"), body, host.roomToken)), error) << body;
  }
  RoomSeat stranger{server};
  stranger.Create("race");
  // A room answers only to its own seats' tokens: an account token does not do, even the host's,
  // nor does a token from another room.
  for (const std::string& token : {std::string(), anna.token, stranger.roomToken}) {
    EXPECT_EQ(server.Get(host.Path(), token).status, Status::Unauthorized);
    EXPECT_EQ(server.Post(host.Path("/leave"), "{}", token).status, Status::Unauthorized);
  }
  EXPECT_EQ(tuple(host.Poll().revision, host.Poll().moves), tuple(1, 1));
}

TEST_F(Teams, TakeTurnsThroughTheWeeksBoardsAndEarnItsToken) {
  Networking::WeeklyEvent week;  // The server's own copy, which keeps the solutions.
  server.Transact([&](Server::Services& services) { week = services.weeklyBoards.Current(); });
  RoomSnapshot room = guest.Join(host.CreateWeekly().code);
  EXPECT_EQ(tuple(room.eventId, room.eventTitle, room.totalLevels), tuple(ThisWeek, week.title, 10));
  clock.Advance(Countdown);
  EXPECT_EQ(ErrorOf(guest.TryAct("reset")), "not_your_turn");
  EXPECT_EQ(host.TapBadly().board, guest.Poll().board);
  // Both play on one board, so the guest can take back the host's tap, and the solutions below
  // start from an untouched board.
  EXPECT_EQ(guest.Act("undo").moves, 0);

  for (const Core::Level& level : week.levels) {
    room = host.Poll();
    EXPECT_EQ(room.currentLevel.value().chips, level.chips);
    for (const int chipId : level.solution) {
      // The turn comes from the latest reply, as playing out of turn is refused.
      room = (room.turn == 0 ? host : guest).Act("move", chipId);
    }
    clock.Advance(StageIntermission);
  }
  // Here room is still the reply to the very last move, so the event finishes with that move and
  // not after the intermission.
  EXPECT_EQ(tuple(room.status, room.completed, room.album.size()), tuple("finished", 10, 10U));
  for (const TestPlayer& player : {anna, boris}) {
    const auto verified = ProgressionOf(player).client;
    EXPECT_EQ(tuple(verified.weeklyBest.size(), verified.coopWins), tuple(10U, 1));
    EXPECT_EQ(verified.weeklyTokens.at(0).source, "team");
    EXPECT_EQ(InboxOf(player).at(0).action.value().kind, "weekly");
  }
}

TEST_F(Teams, WaitForAFriendWhoIsAwayAndCloseWhenOneLeaves) {
  guest.Join(host.Sit(server.Post("/api/rooms", R"({"mode":"coop"})", anna.token)).code);
  // Covers the countdown too, and goes well past the sixty seconds and the 600 that would end a
  // duel.
  Wait(900, {&host});
  EXPECT_EQ(tuple(host.Poll().status, host.Poll().totalLevels), tuple("playing", 3));
  guest.Leave();
  // A co-op room closes for both when one leaves, whereas a race leaves the other player a result
  // to read.
  EXPECT_EQ(host.TryPoll().status, Status::NotFound);
  EXPECT_EQ(ProgressionOf(anna).client.coopWins, 0);
}

}  // namespace
}  // namespace Vusk::Testing
