/*
 * Plays a duel in a whole running game against a test server and checks what happens to moves
 * between the tap and the server's answer. A tap changes the board at once and is kept in the
 * phone's settings, and the stored moves then go out as /action requests one after the other. The
 * tests break that path with lost, late or refused replies, failed writes, restarts and pauses,
 * then compare three views: the board on the phone, the stored buffer and the server's move count.
 * The shared fixture starts with a field that offers taps which do not win it, so a few taps never
 * end the field by accident.
 */
#include "app/game/moves_label.hpp"
#include "app/play/board_play.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "rooms/client/moves/move_store.hpp"
#include "tests/rooms/rooms_test.hpp"

namespace Vusk::Testing {
namespace {

using Core::PuzzleEngine;
using Networking::ActionBody;

// Its presence in the phone's settings is what the tests read as "some moves are still
// unanswered".
constexpr const char* BufferKey = Networking::MoveStore::InputBufferKey;

class Moves : public RoomsTest {
 protected:
  /// Anna plays the first field of a classic duel on which three taps can be wasted.
  void SetUp() override {
    // The game has to run before a room can be joined.
    anna.Launch();
    JoinRival(DuelType::Classic);
    // Not every field has three wasted taps, so rooms are dropped and new ones created until one
    // does. The old room goes first, so that the wait for a playable board inside JoinRival is
    // about the new one.
    while (!FindWastedTaps()) {
      anna.App().DropRoom();
      JoinRival(DuelType::Classic);
    }
  }

  // WastedTaps reports a field without enough such taps by throwing std::runtime_error, which
  // becomes false here. On failure the assignment does not happen and `wasted` keeps its earlier
  // content; any other exception fails the test.
  bool FindWastedTaps() {
    try {
      wasted = WastedTaps(anna.App().level, anna.App().state, 3);
      return true;
    } catch (const std::runtime_error&) {
      return false;
    }
  }

  /// All within one frame.
  void TapWasted(int count) {
    // `first(count)` requires count to be no more than the taps found, which is three. No world
    // time runs between the taps, so no answer can arrive in the middle.
    for (const int chipId : std::span(wasted).first(count)) {
      anna.App().Play().TapChip(chipId);
    }
  }

  // Both signs are needed: the stored buffer is gone and the room shown is no longer a prediction.
  // RoomOf throws when there is no room, so this wait is for tests in which the room stays open.
  void WaitForEmptyBuffer() {
    anna.WaitFor("the moves to be answered", [&] { return !Stored(anna, BufferKey) && !RoomOf(anna).predicted; });
  }

  // The rival created the room and Anna joined second, so she is at index 1. The poll asks the
  // server afresh and does not depend on what Anna's phone believes.
  int MovesOnServer() { return rival.Poll().players.at(1).totalMoves; }

  // Resent moves appear once per attempt, and so do requests that a fault answered. The list
  // starts at JoinRival, which forgets the earlier traffic.
  std::vector<ActionBody> SentActions() {
    std::vector<ActionBody> actions;
    for (const HttpRequest& request : anna.network.Sent("/action")) {
      actions.push_back(FromJson<ActionBody>(request.body.value()).value());
    }
    return actions;
  }

  // Chip ids in the order they are to be tapped, valid only for the field they were computed from.
  std::vector<int> wasted;
};

// The first move is sent three times: its reply is lost, then garbled, then read. With the two
// other moves that makes five requests for three moves, and the server must count three.
TEST_F(Moves, ShowAtOnceAndCountOnceAcrossLostReplies) {
  const int revision = RoomOf(anna).revision;
  anna.network.FailNext("/action", Fault::LoseReply());
  anna.network.FailNext("/action", Fault::Garbage());
  TapWasted(3);
  EXPECT_EQ(anna.App().moves, 3);
  const Core::BoardState predicted = anna.App().state;

  anna.WaitFor("the moves to be answered", [&] {
    EXPECT_EQ(anna.App().state, predicted);  // No acknowledgement of an earlier move takes a later one back.
    return !Stored(anna, BufferKey);
  });
  EXPECT_EQ(MovesOnServer(), 3);
  EXPECT_EQ(anna.App().moves, 3);
  const std::vector<ActionBody> sent = SentActions();
  ASSERT_EQ(sent.size(), 5);
  // A resend carries the same action id, which lets the server recognise a move it has already
  // made. The later moves each build on the revision the one before produced: +1, then +2.
  EXPECT_EQ(sent[0].actionId, sent[2].actionId);
  EXPECT_EQ(sent[3].revision, revision + 1);
  EXPECT_EQ(sent[4].revision, revision + 2);
}

// The chips of a duel move at the tap, however late the server answers, and whatever the screen says of the board
// changes with them in that frame: the moves, the chips home, the status line and the tools, which a won board no
// longer takes.
TEST_F(Moves, AreCountedOnScreenInTheFrameOfTheTap) {
  // The last label inside the titled element is the one holding the value.
  const auto stat = [&](std::string_view title) { return anna.Find(title)->All<TextLabel>().back()->Text(); };
  for (const char* duelType : {DuelType::Classic, DuelType::Race}) {
    const bool race = duelType == std::string_view(DuelType::Race);
    if (race) {
      anna.App().DropRoom();
      JoinRival(duelType);
    }
    const Core::Level level = anna.App().level;
    Core::BoardState board = anna.App().state;
    // The classic duel starts with a wasted tap, so the solution must be computed from the board
    // after it. The race is a different field, for which `wasted` does not hold, so it gets the
    // winning taps alone.
    std::vector<int> taps(wasted.begin(), wasted.begin() + (race ? 0 : 1));
    for (const int chipId :
         WinningTaps(level, taps.empty() ? board : PuzzleEngine::Step(level, board, taps[0]).state)) {
      taps.push_back(chipId);
    }
    // The delay holds the replies back while all the taps are checked, so what is on screen can
    // only come from the prediction.
    anna.network.FailAlways("/action", Fault::Delay(6));
    int moves = 0;
    for (const int chipId : taps) {
      anna.Press(fmt::format("Chip {}", chipId));
      // The expected board is stepped separately with the engine, starting from a copy, and not
      // read back from the phone.
      board = PuzzleEngine::Step(level, board, chipId).state;
      ++moves;
      const bool won = PuzzleEngine::IsWon(level, board);
      SCOPED_TRACE(fmt::format("{} duel, tap {} of {}", duelType, moves, taps.size()));
      // Without this the checks below could pass on a board that the server had already confirmed.
      ASSERT_TRUE(RoomOf(anna).predicted) << "The server has answered already";
      EXPECT_EQ(anna.App().state, board);
      if (race) {
        EXPECT_EQ(anna.TextOf("OwnMoves"), std::to_string(moves));
        EXPECT_EQ(anna.TextOf("GameStatus"), fmt::format("Ориентир: {}. Заново: +1 ход.", UI::MovesLabel(level.par)));
        EXPECT_EQ(anna.Enabled("Button Заново · +1 ход"), !won);
      } else {
        // A chip is home when it is unlocked and stands on any goal. Two such chips out of three
        // would read "2 / 3".
        const auto home = std::ranges::count_if(board.chips, [&](const Core::Chip& chip) {
          return chip.locked == 0 && std::ranges::find(level.goals, Core::Point(chip)) != level.goals.end();
        });
        EXPECT_EQ(stat("Ходы"), std::to_string(moves));
        EXPECT_EQ(stat("В гнёздах"), fmt::format("{} / {}", home, board.chips.size()));
        EXPECT_EQ(anna.TextOf("GameStatus"), "Кто первым решит три задачи?");
        EXPECT_EQ(anna.Enabled("Action Заново"), !won);
        EXPECT_FALSE(anna.Enabled("Action Отмена")) << "Nothing of this field is confirmed to take back";
      }
    }
    anna.network.StopFailing();
    WaitForEmptyBuffer();
    EXPECT_EQ(MovesOnServer(), moves);
  }
}

// The server makes the first move, but its replies never arrive, so that move is repeated and the
// other two stay in the buffer: the count is 1, not 3. After both sides restart, the stored moves
// bring it to 3 without counting the first one again.
TEST_F(Moves, CountOnceWhenTheGameAndTheServerDieBeforeTheReply) {
  anna.network.FailAlways("/action", Fault::LoseReply());
  TapWasted(3);
  const Core::BoardState predicted = anna.App().state;
  anna.WaitForText("Нет подтверждения хода.");
  EXPECT_FALSE(anna.App().CanPlay());
  EXPECT_EQ(MovesOnServer(), 1);

  anna.Kill();
  server.Restart();
  anna.network.StopFailing();
  anna.Launch();
  WaitForPlay(anna);
  WaitForEmptyBuffer();
  EXPECT_EQ(MovesOnServer(), 3);
  EXPECT_EQ(anna.App().state, predicted);
}

// A move is shown only once it is stored. When the write fails, the tap leaves the board, the
// buffer and the network untouched, and the same tap works as soon as writing does.
TEST_F(Moves, ThatCannotBeStoredDoNotCount) {
  const Core::BoardState before = anna.App().state;
  anna.files.FailWrites();
  TapWasted(1);
  EXPECT_EQ(anna.ToastText(), "Не удалось сохранить очередь ходов. Освободи место и повтори.");
  EXPECT_EQ(anna.App().state, before);
  EXPECT_FALSE(Stored(anna, BufferKey));
  // Two more seconds give a wrongly queued move the time to show up as a request.
  world.Run(2);
  EXPECT_TRUE(SentActions().empty());

  anna.files.StopFailing();
  TapWasted(1);
  WaitForEmptyBuffer();
  EXPECT_EQ(MovesOnServer(), 1);
}

// A refusal of the first move also cancels the second, which was built on it and is never sent. A
// 409 keeps the room and reloads its board; a 410 ends the room and removes the buffer with it.
TEST_F(Moves, ThatTheServerRejectsAreTakenBack) {
  const Core::BoardState before = anna.App().state;
  anna.network.FailNext("/action", Fault::Answer(409));
  TapWasted(2);
  anna.WaitForText("Поле изменилось. Обновляем его; неподтверждённые ходы отменены.");
  WaitForPlay(anna);
  EXPECT_EQ(anna.App().state, before);
  EXPECT_EQ(anna.App().moves, 0);
  EXPECT_EQ(SentActions().size(), 1);

  anna.network.FailNext("/action", Fault::Answer(410));
  TapWasted(1);
  anna.WaitForText("Комната закрыта.");
  EXPECT_FALSE(anna.App().room || Stored(anna, BufferKey));

  // The worker that closed the room does not stand in the way of the next one.
  JoinRival(DuelType::Race);
  anna.SolveBoard();
  WaitForStatus(anna, RoomStatus::Intermission);
}

// The faked answer acknowledges the move by its own id but still shows the board from before the
// tap. The prediction has therefore failed, and the two moves that rest on it must be dropped.
TEST_F(Moves, AfterOneThatTurnedOutOtherwiseAreNotSent) {
  Networking::RoomSnapshot otherwise = RoomOf(anna);
  anna.network.faults = [&](const HttpRequest& request) {
    // The callback sees every request, also polls without a body. Those parse as an empty object,
    // have no action id and pass through untouched.
    otherwise.ackActionId = FromJson<ActionBody>(request.body.value_or("{}")).value().actionId;
    return otherwise.ackActionId.empty() ? Fault{} : Fault::Answer(200, ToJson(otherwise));
  };
  TapWasted(3);
  anna.WaitForText("Поле обновилось. Оставшиеся неподтверждённые ходы отменены.");
  world.Run(2);
  EXPECT_EQ(SentActions().size(), 1);
  EXPECT_EQ(anna.App().state, otherwise.board);
  // The callback refers to the local `otherwise`, so it must be removed before the test returns.
  anna.network.faults = nullptr;
}

// Undo is refused while a move is unconfirmed. Once sent, it blocks the board until it is settled,
// and its lost reply must not make it count twice: one move minus one undo leaves 0 on the server.
TEST_F(Moves, UndoWaitsForThemAndThenRunsAlone) {
  const Core::BoardState before = anna.App().state;
  TapWasted(1);
  anna.App().Rooms().Action("undo", -1, RoomOf(anna).revision);
  EXPECT_EQ(anna.ToastText(), "Дождись подтверждения последних ходов.");
  WaitForEmptyBuffer();

  anna.network.FailNext("/action", Fault::LoseReply());
  anna.Press("Action Отмена");
  EXPECT_FALSE(anna.App().CanPlay());
  WaitForPlay(anna);
  EXPECT_EQ(anna.App().state, before);
  EXPECT_EQ(MovesOnServer(), 0);
}

// The poll leaves the phone before the tap but reaches the server a second later, after the rival
// has left. It brings back the end of the game, so the move waiting behind it must vanish unsent.
TEST_F(Moves, WaitingBehindAPollThatEndsTheGameAreDropped) {
  anna.network.FailNext("/api/rooms/", Fault::DelayRequest(1));
  anna.WaitFor("a poll", [&] { return !anna.network.Sent("/api/rooms/").empty(); });
  TapWasted(1);
  rival.Leave();
  anna.WaitForSheet("room-final");
  world.Run(2);
  EXPECT_TRUE(SentActions().empty());
  EXPECT_FALSE(Stored(anna, BufferKey));
}

// With poll replies held back, the last snapshot is seconds old after the run. If a tap set the
// clock from it, the time would jump back.
TEST_F(Moves, DoNotRewindTheClock) {
  anna.network.FailAlways("/api/rooms/", Fault::Delay(5));
  world.Run(3);
  const std::int64_t now = anna.App().ServerNow();
  TapWasted(1);
  // A tap that was not taken would leave the clock alone too, and prove nothing.
  ASSERT_EQ(anna.App().moves, 1);
  EXPECT_EQ(anna.App().ServerNow(), now);
}

// After a pause the board on the phone may be out of date. The first poll is held back for a
// second, and a tap made in that gap must not count.
TEST_F(Moves, AreNotTakenAfterAPauseUntilTheRoomIsKnownAgain) {
  anna.Pause();
  world.Run(5);
  anna.network.FailNext("/api/rooms/", Fault::Delay(1));
  anna.Resume();
  TapWasted(1);
  EXPECT_EQ(anna.App().moves, 0);
  WaitForPlay(anna);
}

// A stored buffer is taken whole or not at all. In the gap case moves 1 and 3 are left, and even
// the intact first one is not used.
TEST_F(Moves, AreTakenBackFromStorageOnlyAsAnUnbrokenChain) {
  // Offline, none of the three moves can be answered, so all of them stay stored.
  anna.network.unplugged = true;
  TapWasted(3);
  Host& host = anna.GetHost();
  const auto stored = FromJson<Networking::BufferedActions>(host.settings.Get(BufferKey)).value();
  using Buffer = Networking::BufferedActions;
  const struct {
    const char* what;
    std::function<void(Buffer&)> change;
    std::size_t taken;
  } cases[] = {
      {"as stored", [](Buffer&) {}, 3},
      {"another room", [](Buffer& buffer) { buffer.code = "OTHER1"; }, 0},
      {"a gap", [](Buffer& buffer) { buffer.actions.erase(buffer.actions.begin() + 1); }, 0},
      {"another board", [](Buffer& buffer) { buffer.actions[1].beforeBoard = "p0:0,0"; }, 0},
      {"a body of another chip", [](Buffer& buffer) { ++buffer.actions[2].chipId; }, 0},
  };
  for (const auto& [what, change, taken] : cases) {
    // Each case damages a fresh copy, so that one change does not carry over into the next.
    Buffer buffer = stored;
    change(buffer);
    host.settings.Set(BufferKey, ToJson(buffer));
    EXPECT_EQ(Networking::MoveStore(host).Load(rival.code).size(), taken) << what;
  }
}

}  // namespace
}  // namespace Vusk::Testing
