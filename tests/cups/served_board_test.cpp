#include <gtest/gtest.h>

#include "account/wire/room_rules.hpp"
#include "cups/cup/cup_state.hpp"
#include "cups/storm/storm_state.hpp"

namespace Vusk::UI {
namespace {

using namespace Networking;

/// One chip in the corner of a 3 × 3 board and its goal in the other.
Core::Level OneChip(const std::string& kind) {
  return {.id = 7, .size = 3, .chips = {{{0, 0, 0}, 1, kind, 0}}, .goals = {{2, 2, 0}}};
}

Core::BoardState Position(const std::string& kind) {
  return {.chips = {{{0, 1, 0}, 1, kind, 0}}};
}

// Every board that the server sends is read with an empty kind as push, as the game plays it, before it is checked.
TEST(ServedBoards, ReadAnEmptyChipKindAsPushBeforeTheyAreChecked) {
  const struct {
    const char *level, *board;
    bool playable;
  } cases[] = {{"", "", true},      {"", "push", true},  {"push", "", true},      {"pull", "pull", true},
               {"pull", "", false}, {"", "pull", false}, {"Push", "Push", false}, {" ", " ", false}};
  for (const auto& [levelKind, boardKind, playable] : cases) {
    const std::string label = std::string("level \"") + levelKind + "\", board \"" + boardKind + "\"";

    RoomSnapshot room{
        .code = "ABC123", .mode = RoomMode::Duel, .currentLevel = OneChip(levelKind), .board = Position(boardKind)};
    EXPECT_EQ(CarriesUnplayableBoard(room), !playable) << label;
    const std::optional<RoomSnapshot> usable = UsableSnapshot(room);
    ASSERT_EQ(usable.has_value(), playable) << label;
    if (usable) {
      // What is played is what was checked.
      EXPECT_EQ(usable->currentLevel->chips.at(0).kind, usable->board->chips.at(0).kind) << label;
      EXPECT_FALSE(usable->board->chips.at(0).kind.empty()) << label;
    }

    CupSnapshot cup{.id = "cup", .self = CupSelf{.participantId = "me", .matchId = "m"}};
    cup.bracket = {{.id = "m",
                    .status = CupMatchStatus::TieBreak,
                    .tieLevel = OneChip(levelKind),
                    .tiePlayers = {{.id = "me", .board = Position(boardKind)}}}};
    const CupState tie(cup);
    EXPECT_EQ(tie.UnplayableTieBoard(), !playable) << label;
    EXPECT_EQ(tie->bracket.at(0).tieLevel.has_value(), playable) << label;

    const StormState storm(StormRun{.id = "run", .currentLevel = OneChip(levelKind), .board = Position(boardKind)});
    EXPECT_EQ(storm.UnplayableBoard(), !playable) << label;
    EXPECT_EQ(storm->board.has_value(), playable) << label;
  }
}

}  // namespace
}  // namespace Vusk::UI
