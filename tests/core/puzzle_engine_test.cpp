/*
 * Drives the puzzle engine with drawn boards through taps, wins, keys, validation and playable
 * positions. Initial turns a level into a state, and Step takes that state and a chip id and
 * returns the next state with its events. One table of damaged boards serves three tests: Validate
 * must name each problem, IsPlayable must refuse each broken level, and the other calls must cope
 * with boards that nobody checked.
 */
#include "core/puzzle/puzzle_engine.hpp"

#include <limits>
#include <span>
#include <utility>

#include <gtest/gtest.h>

#include "tests/core/fixtures.hpp"

namespace Vusk::Core {
namespace {

using Testing::Board;

// The ends of int, where a sum such as r + 1 or a product such as size * size would overflow if
// computed before a range check.
constexpr int Huge = std::numeric_limits<int>::max();
constexpr int Tiny = std::numeric_limits<int>::min();

// The tapped chip's kind decides the direction: in "pop.." chip 0 pushes the chip at column 2 on
// to column 3, and in "m..p." it pulls the one at column 3 back to 2. A locked chip met first only
// loses its chain and does not move on that tap.
TEST(Tap, MovesAndUnlocksTheNearestChips) {
  const struct {
    const char* what;
    const char* before;
    int tapped;
    const char* after;
  } cases[] = {
      {"push at a distance, over a goal", "pop..", 0, "p..p."},
      {"pull at a distance", "m..p.", 0, "m.p.."},
      {"the target's kind plays no part", "p.m..", 0, "p..m."},
      {"a pulled neighbour has nowhere to go", "mp...", 0, "mp..."},
      {"a chip blocks, and is not reached", "ppp..", 0, "ppp.."},
      {"a wall blocks", "pp#..", 0, "pp..."},
      {"a wall hides", "p#p..", 0, "p.p.."},
      {"the right edge blocks", "p.....p", 0, "p.....p"},
      {"the left edge blocks", "......./p.....p", 1, "......./p.....p"},
      {"rows do not wrap", "......p/p......", 0, "......p/p......"},
      {"a slide ends on the first plain cell", "pp~~.~.", 0, "p...p.."},
      {"a slide ends before a wall", "pp~~#..", 0, "p..p..."},
      {"a slide ends at the edge", "pp~~~~~", 0, "p.....p"},
      {"a pulled slide ends at the puller", "m~~~p", 0, "mp..."},
      {"a locked target only unlocks", "m.P..", 0, "m.p.."},
      {"a blocked target still unlocks", "p...M", 0, "p...m"},
      {"a locked chip can be tapped and stays locked", "Pp...", 0, "P.p.."},
      {"an unknown id does nothing", "pp...", 7, "pp..."},
  };
  for (const auto& [what, before, tapped, after] : cases) {
    const Level level = Board(before);
    const StepResult result = PuzzleEngine::Step(level, PuzzleEngine::Initial(level), tapped);
    EXPECT_EQ(result.state.chips, Board(after).chips) << what;
    EXPECT_EQ(result.changed, level.chips != Board(after).chips) << what;
  }
}

TEST(Tap, ReportsReactionsByIdInTheOrderUpDownLeftRight) {
  Level level = Board("...../..p../.Ppp./..p../.....");
  // Ids 10 to 14 no longer equal the indices 0 to 4, so an event that reported an index would
  // fail.
  for (Chip& chip : level.chips) {
    chip.id += 10;
    chip.mark = 2;
  }
  const std::vector<StepEvent> expected = {{10, StepEventType::Move, {1, 2}, {0, 2}},
                                           {14, StepEventType::Move, {3, 2}, {4, 2}},
                                           {11, StepEventType::Unlock, {2, 1}, {2, 1}},
                                           {13, StepEventType::Move, {2, 3}, {2, 4}}};
  EXPECT_EQ(PuzzleEngine::Step(level, PuzzleEngine::Initial(level), 12).events, expected);
}

TEST(Win, NeedsEveryGoalCoveredByAFreeChipOfItsMark) {
  // Three chips for three goals are not enough: "two on one goal" has that number and leaves the
  // goal at 0,1 bare. "One too many" covers each goal and still fails, so the counts must agree as
  // well. Which of two equal chips stands where is free.
  const Level level{.size = 3, .goals = {{0, 0}, {0, 1}, {2, 2, 1}}};
  const Chip a{{0, 0}, 0};
  const Chip b{{0, 1}, 1};
  const Chip marked{{2, 2, 1}, 2};
  const struct {
    const char* what;
    std::vector<Chip> chips;
    bool won;
  } cases[] = {
      {"all home", {a, b, marked}, true},
      {"equal chips swapped", {{{0, 1}, 0}, {{0, 0}, 1}, marked}, true},
      {"two on one goal", {a, {{0, 0}, 1}, marked}, false},
      {"one too many", {a, b, marked, {{0, 0}, 3}}, false},
      {"one too few", {a, marked}, false},
      {"locked", {a, {{0, 1}, 1, ChipKind::Push, 1}, marked}, false},
      {"another mark", {a, b, {{2, 2, 2}, 2}}, false},
  };
  for (const auto& [what, chips, won] : cases) {
    EXPECT_EQ(PuzzleEngine::IsWon(level, {chips}), won) << what;
  }
}

TEST(Keys, AreWrittenByteForByte) {
  // A chip is written as kind, chain, # and mark if it has one, then row and column. The order
  // does not follow the ids: chip 1, a pulling one, comes first.
  EXPECT_EQ(PuzzleEngine::StateKey({{{{2, 3}, 0}, {{0, 1, 2}, 1, ChipKind::Pull, 1}}}), "m1#2:0,1|p0:2,3");
  EXPECT_EQ(PuzzleEngine::Canonical(Board(".p../..../..../...o")), "4|p0:0,1|3,3||");

  Level level = Board("..o/o~#/.pM");
  level.chips[1].mark = level.goals[0].mark = level.walls[0].mark = 3;
  // The board is written after a half turn: chip 1 goes from 2,2 to 0,0 and the marked goal from
  // 0,2 to 2,0. The mark set on the wall is not written.
  EXPECT_EQ(PuzzleEngine::Canonical(level), "3|m1#3:0,0;p0:0,1|1,2;2,0#3|1,0|1,1");
}

TEST(Keys, NameAllEightCopiesOfABoardAlike) {
  const std::string key = PuzzleEngine::Canonical(Board("p#./~o./..."));
  for (const char* copy :
       {".#p/.o~/...", ".../~o./p#.", ".../.o~/.#p", "p~./#o./...", ".~p/.o#/...", ".../#o./p~.", ".../.o#/.~p"}) {
    EXPECT_EQ(PuzzleEngine::Canonical(Board(copy)), key) << copy;
  }
  // The same pieces with the ice on the goal's other side are no turned or mirrored copy, so the
  // key must differ.
  EXPECT_NE(PuzzleEngine::Canonical(Board("p#./.o~/...")), key);
}

struct Damage {
  const char* message;
  void (*apply)(Level&);
};

// The first entry is harmless, ice under a chip and a goal, and must stay first because the
// Playable test skips it by position. Others fix the order of the checks: equal walls at Huge are
// a duplicate before they are a bad coordinate, and chip 0 on a wall is named before chip 1's id
// of -1. The walls 1,0 and 0,16 would both be 16 as r * 16 + c, yet must be read as a bad
// coordinate, not as a duplicate.
const Damage Damages[] = {
    {"", [](Level& l) { l.ice = {l.chips[0], l.goals[0]}; }},
    {"Invalid size", [](Level& l) { l.size = 2; }},
    {"Invalid size", [](Level& l) { l.size = 8; }},
    {"Invalid size", [](Level& l) { l.size = Huge; }},
    {"Invalid size", [](Level& l) { l.size = Tiny; }},
    {"Invalid chips", [](Level& l) { l.chips.clear(); }},
    {"Invalid chips", [](Level& l) { l.chips.resize(9); }},
    {"Duplicate terrain", [](Level& l) { l.walls = {{Huge, Huge}, {Huge, Huge}}; }},
    {"Duplicate terrain", [](Level& l) { l.ice.push_back(l.ice[0]); }},
    {"Invalid coordinate", [](Level& l) { l.chips[1].r = Huge; }},
    {"Invalid coordinate", [](Level& l) { l.chips[0].c = -1; }},
    {"Invalid coordinate", [](Level& l) { l.goals[0].c = Tiny; }},
    {"Invalid coordinate", [](Level& l) { l.walls = {{1, 0}, {0, 16}}; }},
    {"Invalid coordinate", [](Level& l) { l.ice[0].r = l.size; }},
    {"Invalid chip", [](Level& l) { l.chips[0].id = -1; }},
    {"Invalid chip", [](Level& l) { l.chips[0].kind = "Push"; }},
    {"Invalid chip", [](Level& l) { l.chips[1] = {l.chips[0], 0, ChipKind::Push, 2}; }},
    {"Overlapping chips", [](Level& l) { l.chips[1].id = 0; }},
    {"Overlapping chips", [](Level& l) { l.chips[1].c = 0; }},
    {"Overlapping chips", [](Level& l) { l.chips = {{l.walls[0], 0}, {{0, 0}, -1}}; }},
    {"Invalid goals", [](Level& l) { l.goals.pop_back(); }},
    {"Invalid goals", [](Level& l) { l.goals[1] = l.goals[0]; }},
    {"Goal on wall", [](Level& l) { l.goals[0] = l.walls[0]; }},
    {"Invalid chip mark", [](Level& l) { l.chips[0].mark = l.goals[0].mark = 4; }},
    {"Invalid goal mark", [](Level& l) { l.goals[0].mark = Tiny; }},
    {"Mismatched goal marks", [](Level& l) { l.chips[0].mark = 1; }},
    {"Ice overlaps wall", [](Level& l) { l.ice = l.walls; }},
};

// Each damage acts alone on a fresh board of size 4 with two chips, two goals, one wall at 2,0 and
// one ice cell at 2,1, and may rely on those being there.
Level Damaged(const Damage& damage) {
  Level level = Board("pp../oo../#~..");
  damage.apply(level);
  return level;
}

TEST(Validate, NamesTheFirstProblem) {
  for (const Damage& damage : Damages) {
    const Level level = Damaged(damage);
    // Another type of exception would pass through MessageOf and fail the test; the loop must go
    // by reference, as the case number is a pointer difference.
    EXPECT_EQ(Testing::MessageOf<std::invalid_argument>([&] { PuzzleEngine::Validate(level); }), damage.message)
        << "case " << &damage - Damages;
    EXPECT_EQ(PuzzleEngine::IsValid(level), *damage.message == '\0');
  }
}

// A position from the server must hold the level's own chips where chips can stand, or the hint search, the tap and the
// checks of the server would each name another chip.
TEST(Playable, IsAPositionOfTheLevelsOwnChipsOnCellsOfTheirOwn) {
  // The first tap of chip 0 only unlocks chip 1, and the second pushes it from column 1 to 2.
  const Level level = Board("pP../oo../#~..");
  const BoardState start = PuzzleEngine::Initial(level);
  const BoardState unlocked = PuzzleEngine::Step(level, start, 0).state;
  const BoardState moved = PuzzleEngine::Step(level, unlocked, 0).state;
  ASSERT_EQ(moved.chips[1], (Chip{{0, 2}, 1, ChipKind::Push, 0}));
  const struct {
    const char* what;
    BoardState position;
    void (*change)(BoardState&);
    bool playable;
  } cases[] = {
      {"the start", start, [](BoardState&) {}, true},
      {"a position in play", moved, [](BoardState&) {}, true},
      {"a chip on ice and a goal", moved, [](BoardState& s) { s.chips = {{{1, 1}, 0}, {{2, 1}, 1}}; }, true},
      {"another id", start, [](BoardState& s) { s.chips[1].id = 2; }, false},
      {"ids swapped", start, [](BoardState& s) { std::swap(s.chips[0].id, s.chips[1].id); }, false},
      {"chips in another order", moved, [](BoardState& s) { std::swap(s.chips[0], s.chips[1]); }, false},
      {"another kind", start, [](BoardState& s) { s.chips[0].kind = ChipKind::Pull; }, false},
      {"an empty kind", start, [](BoardState& s) { s.chips[0].kind.clear(); }, false},
      {"another mark", start, [](BoardState& s) { s.chips[1].mark = 1; }, false},
      {"a chain neither on nor off", start, [](BoardState& s) { s.chips[1].locked = 2; }, false},
      {"a chip on a wall", moved, [](BoardState& s) { s.chips[1] = {{2, 0}, 1}; }, false},
      {"two chips in a cell", moved, [](BoardState& s) { s.chips[1].c = 0; }, false},
      {"a chip off the left", start, [](BoardState& s) { s.chips[0].c = -1; }, false},
      {"a chip below the board", start, [](BoardState& s) { s.chips[1].r = 4; }, false},
      {"a chip far off", start, [](BoardState& s) { s.chips[1].r = Huge; }, false},
      {"a chip missing", start, [](BoardState& s) { s.chips.pop_back(); }, false},
      {"no chips", start, [](BoardState& s) { s.chips.clear(); }, false},
      {"an extra chip", start, [](BoardState& s) { s.chips.push_back({{3, 3}, 2}); }, false},
      {"an extra copy", start, [](BoardState& s) { s.chips.push_back(s.chips[0]); }, false},
  };
  for (const auto& [what, position, change, playable] : cases) {
    BoardState state = position;
    change(state);
    // Chips are matched to the level by index: swapping two whole entries is refused although the
    // same chips stand on the same cells.
    EXPECT_EQ(PuzzleEngine::IsPlayable(level, state), playable) << what;
  }
  // Even its own start is not playable when the level itself is broken; the harmless first entry
  // is left out.
  for (const Damage& damage : std::span(Damages).subspan(1)) {
    const Level broken = Damaged(damage);
    EXPECT_FALSE(PuzzleEngine::IsPlayable(broken, PuzzleEngine::Initial(broken))) << damage.message;
  }
}

// Boards from the server are played as they come; the sanitizers watch this one.
TEST(UnvalidatedBoard, IsSafeToPlaySolveAndName) {
  for (const Damage& damage : Damages) {
    const Level level = Damaged(damage);
    const BoardState state = PuzzleEngine::Initial(level);
    EXPECT_EQ(PuzzleEngine::Step(level, state, 0).state.chips.size(), state.chips.size());
    EXPECT_FALSE(PuzzleEngine::IsWon(level, state));
    EXPECT_FALSE(PuzzleEngine::Solve(level, state, 100).solution);
    EXPECT_TRUE(PuzzleEngine::Canonical(level).starts_with(std::to_string(level.size)));
  }
}

// A chain read as any number but 0 or 1 only ever comes from a board that was never checked.
TEST(UnvalidatedBoard, ATapChangesOnlyTheChipsThatReact) {
  Level level = Board("Pp.../...../...../...../P....");
  level.chips[0].locked = 2;
  level.chips[2].locked = 5;
  // Chip 0 is left of the tapped chip 1 and goes from 2 to 0 in one tap, not down by one. Chip 2
  // shares neither row nor column with it and keeps its 5.
  const StepResult result = PuzzleEngine::Step(level, PuzzleEngine::Initial(level), 1);
  EXPECT_EQ(result.events, (std::vector<StepEvent>{{0, StepEventType::Unlock, {0, 0}, {0, 0}}}));
  EXPECT_EQ(result.state.chips[0].locked, 0);
  EXPECT_EQ(result.state.chips[2], level.chips[2]);
}

}  // namespace
}  // namespace Vusk::Core
