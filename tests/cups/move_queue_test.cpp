/*
 * Checks that storm moves, shown on the board at once, reach the server once and in order, or are
 * taken back. A tap writes the move to a journal file and queues it, and replies then confirm it
 * or cancel it with those behind it. The tests break the network, the replies or the file, and
 * compare the board on screen, the server's run and the journal.
 */
#include "app/board/board_view.hpp"
#include "platform/scene/pointer_router.hpp"
#include "tests/cups/featured_test.hpp"
#include "tests/server_rig/taps.hpp"

namespace Vusk::Testing {
namespace {

using namespace Networking;

// Every test begins in a room of the safe path with no move made. The journal's path is set before
// the constructor's body runs, which is possible because the base fixture has already signed Anna
// in.
class MoveQueue : public StormTest {
 protected:
  MoveQueue() {
    StartOn(StormPath::Safe);
    start = App().state;
  }

  void MakeMoves(int count) {
    // The taps are all worked out from the board as it stands before the first of them, so no
    // reply in between can alter the list.
    for (const int chipId : WastedTaps(App().level, App().state, count)) {
      anna.TapChip(chipId);
    }
  }
  /// Starts the game again with the journal's file as given.
  void RestartWith(const std::string& text) {
    // The game is stopped before the file is replaced, so that it cannot write over it, and reads
    // the new text on its next start.
    anna.Kill();
    anna.files.contents[journal] = text;
    anna.Launch();
  }
  void ExpectChipsDrawnAt(const Core::BoardState& board) const {
    for (const Core::Chip& chip : board.chips) {
      EXPECT_EQ(anna.Find("Chip " + std::to_string(chip.id))->Position(), App().Board().ChipPosition(chip)) << chip.id;
    }
  }

  const std::string journal = App().Account().AccountFile(player.id, UI::FeaturedJournalExtension);
  Core::BoardState start;
};

// The server makes the first move but its reply is lost, so the other two wait behind it: 3
// queued, 1 served. A restart on the bad network keeps them and refuses entry; one on a sound
// network brings the total to 3, not 4, and removes the journal.
TEST_F(MoveQueue, MovesSurviveALostReplyAndARestartAndCountOnce) {
  anna.network.FailAlways("/action", Fault::LoseReply());
  MakeMoves(3);
  world.Run(2);
  EXPECT_EQ(Queued(), 3);
  EXPECT_EQ(ServedRun().moves, 1);
  EXPECT_FALSE(anna.Enabled("Action Заново −1♥"));
  const Core::BoardState seen = App().state;

  anna.Kill();
  anna.Launch();
  EnterStorm();
  EXPECT_EQ(anna.ToastText(), "Дождись подтверждения последних ходов.");
  CrashAndRestart();
  WaitForConfirmation();
  EXPECT_EQ(ServedRun().moves, 3);
  EXPECT_FALSE(anna.files.Exists(journal));
  EnterStorm();
  WaitForBoard();
  ExpectChipsDrawnAt(seen);
}

// Each reply knows fewer moves than the screen shows.
TEST_F(MoveQueue, ASlowReplyDoesNotTakeBackTheMovesMadeAfterIt) {
  anna.network.FailAlways("/action", Fault::Delay(1));
  MakeMoves(3);
  const Core::BoardState seen = App().state;
  EXPECT_EQ(anna.TextOf("GameStatus"), "Ходы приняты: 3 · подтверждаем на сервере");
  // The checks stand inside the condition so that they are repeated while the queue drains; a
  // board that jumped back and recovered would pass a check made only at the end.
  anna.WaitFor("the queue to drain", [&] {
    EXPECT_EQ(App().state, seen);
    EXPECT_EQ(App().moves, 3);
    return Queued() == 0;
  });
  EXPECT_EQ(ServedRun().board, seen);
}

// The delay leaves the predicted moves on the board for a second before the refusal. Only the
// first is refused, but the second was built on it, so both go and the server has made none.
TEST_F(MoveQueue, ARefusedMoveAndThoseAfterItAreTakenBackOnScreen) {
  Fault refusal = Fault::Answer(409);
  refusal.replyDelay = 1;
  anna.network.FailNext("/action", refusal);
  MakeMoves(2);
  ASSERT_NE(App().state, start);
  anna.WaitForText("Поле обновилось. Зависимые неподтверждённые ходы отменены.");
  WaitForBoard();
  ExpectChipsDrawnAt(start);
  EXPECT_EQ(App().moves, 0);
  EXPECT_EQ(ServedRun().moves, 0);
}

TEST_F(MoveQueue, AReplyThatDiffersFromThePredictionCancelsTheRest) {
  world.Run(PressSettleSeconds);  // The room has been seen, so that the first tap goes before any edited poll.
  anna.network.FailNext("/action", Fault::Delay(1));
  // Raises the revision in the reply only. The server has truly made the first move, so the board
  // must settle on its version with that one move, and the two behind it are dropped.
  EditReplies<StormEnvelope>("/api/storm/", [](StormEnvelope& reply) { ++reply.run->revision; });
  MakeMoves(3);
  anna.WaitForText("Зависимые неподтверждённые ходы отменены.");
  EXPECT_EQ(ServedRun().moves, 1);
  ExpectChipsDrawnAt(ServedRun().board.value());
}

// The journal is written before the board changes. If that fails the tap has no effect, as a move
// shown but not saved would be lost in a crash; once writing works, the same tap counts.
TEST_F(MoveQueue, AMoveThatCannotBeJournalledIsNotMade) {
  anna.files.FailWrites(UI::FeaturedJournalExtension);
  MakeMoves(1);
  EXPECT_TRUE(anna.Shows("Очередь ходов не сохранена."));
  EXPECT_EQ(App().state, start);
  anna.files.StopFailing();
  MakeMoves(1);
  WaitForConfirmation();
  EXPECT_EQ(ServedRun().moves, 1);
}

// The text breaks off in the middle of a string. Such a file can never be read, so it is renamed
// and kept, and the queue starts empty.
TEST_F(MoveQueue, ADamagedJournalIsMovedAsideAndPlayGoesOn) {
  RestartWith(R"({"owner":"an)");
  EXPECT_EQ(anna.ToastText(), "Не удалось прочитать очередь ходов. Проверь свободное место.");
  EXPECT_TRUE(anna.files.Exists(journal + CorruptSuffix));
  EnterStorm();
  WaitForBoard();
  MakeMoves(1);
  WaitForConfirmation();
  EXPECT_EQ(ServedRun().moves, 1);
}

TEST_F(MoveQueue, AJournalThatCannotBeReadIsKeptAndBlocksNewMoves) {
  // The rule outlives the fixture's own fields: the game still reads files while it is torn down.
  anna.files.fails = [unreadable = journal](FileOperation operation, const std::string& path) {
    return operation == FileOperation::Read && path == unreadable;
  };
  // The contents do not matter, as reading itself fails. Unlike a damaged file this one may still
  // hold good moves, so it stays where it is and no room can be played.
  RestartWith("{}");
  EnterStorm();
  WaitForNode("StormPressure");
  EXPECT_FALSE(App().CanPlay());
  EXPECT_TRUE(anna.files.Exists(journal));
}

TEST_F(MoveQueue, AJournalWithAnyFlawIsIgnoredWhole) {
  // With no network the two moves stay in the journal, which gives a real one to spoil.
  anna.network.unplugged = true;
  MakeMoves(2);
  const auto sound = FromJson<UI::FeaturedPuzzleJournal>(anna.files.Read(journal)).value();
  const auto movesRead = [&](const UI::FeaturedPuzzleJournal& written) {
    anna.files.contents[journal] = ToJson(written);
    return UI::ReadFeaturedJournal(anna.GetHost(), player.id).actions.size();
  };
  // The unspoiled journal must give both moves back, or the zeros below could come from the way it
  // is rewritten here.
  ASSERT_EQ(movesRead(sound), 2U);

  using Action = UI::FeaturedPuzzleAction;
  // Each flaw touches only the first action, yet the second must go too: the moves form a chain,
  // and a later one means nothing without those before it.
  const std::pair<const char*, void (*)(Action&)> flaws[] = {
      {"another owner", [](Action& action) { action.owner = "boris"; }},
      {"another board", [](Action& action) { action.context += "0"; }},
      {"a broken chain", [](Action& action) { action.expectedBoard += "x"; }},
      {"a revision that is not the body's", [](Action& action) { --action.expectedRevision; }},
      {"a chip that is not the body's", [](Action& action) { ++action.chipId; }},
      {"a body that is no request", [](Action& action) { action.body = "["; }},
  };
  for (const auto& [flaw, spoil] : flaws) {
    UI::FeaturedPuzzleJournal spoiled = sound;
    spoil(spoiled.actions.front());
    EXPECT_EQ(movesRead(spoiled), 0U) << flaw;
  }
  // A journal may only resend storm moves. The second path begins like one but climbs out of it,
  // so comparing the beginning alone is not enough.
  for (const char* path : {"/api/account/delete", "/api/storm/../account/delete", "/api/cups/1/order"}) {
    Action stray = sound.actions.front();
    stray.path = path;
    EXPECT_EQ(movesRead({player.id, {stray}}), 0U) << path;
  }
}

}  // namespace
}  // namespace Vusk::Testing
