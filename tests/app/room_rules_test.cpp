/*
 * Checks how a room snapshot from the server is judged and tidied before use. Each case is a
 * fragment of JSON laid over a valid duel, then parsed and normalised by one helper, so a row
 * states only what differs. The rules covered are validity, the end of a match, and the single
 * form a reply is brought into.
 */
#include "account/wire/room_rules.hpp"

#include <gtest/gtest.h>

#include "base/record.hpp"

namespace Vusk::Networking {
namespace {

/// A casual duel under way, with the given members added; a repeated key replaces the earlier one.
RoomSnapshot Received(const std::string& members) {
  RoomSnapshot room = FromJson<RoomSnapshot>(R"({"code": "AB12CD", "mode": "duel", "status": "playing",
      "currentLevel": {"size": 4, "chips": [{}], "goals": [{}]}, "board": {"chips": [{}]}, )" +
                                             members + "}")
                          .value();
  // Normalising here means that the tests below judge the tidied snapshot and not the raw reply.
  NormalizeSnapshot(room);
  return room;
}

TEST(RoomRules, ASnapshotNeedsACodeAModeAndABoardUnlessARankedMatchHidesIt) {
  // The code must be six characters and upper case here, a duel needs chips on its board, and a
  // size of 8 is refused. "race" fails as a mode because it is a kind of duel.
  const struct {
    const char* members;
    bool valid;
  } cases[] = {
      {R"("status": "waiting")", true},
      {R"("status": "waiting", "board": null)", false},
      {R"("status": "countdown", "ranked": true)", true},
      {R"("ranked": true, "currentLevel": null)", false},
      {R"("code": "ab12cd")", false},
      {R"("code": "AB12C")", false},
      {R"("mode": "race")", false},
      {R"("board": {"chips": []})", false},
      {R"("currentLevel": {"size": 8, "chips": [{}], "goals": [{}]})", false},
  };
  for (const auto& [members, valid] : cases) {
    EXPECT_EQ(IsValidSnapshot(Received(members)), valid) << members;
  }
}

TEST(RoomRules, ARaceIsOverOnlyWhenItsMatchIs) {
  EXPECT_TRUE(IsFinalSnapshot(Received(R"("status": "finished")")));
  EXPECT_FALSE(IsFinalSnapshot(Received(R"("duelType": "race", "status": "finished", "matchStatus": "playing")")));
  // The status is still "playing" from the base snapshot, so for a race it is the match status
  // that decides.
  EXPECT_TRUE(IsFinalSnapshot(Received(R"("duelType": "race", "matchStatus": "finished")")));
}

TEST(RoomRules, AReplyIsNeverAPredictionAndIsBroughtIntoOneForm) {
  const RoomSnapshot room =
      Received(R"("predicted": true, "duelType": "race", "winnerIndex": 1, "lastResult": {"moves": 3}, "you": 2)");
  EXPECT_FALSE(room.predicted);
  EXPECT_EQ(room.winner, 1);
  EXPECT_FALSE(room.lastResult);
  // The base snapshot lists no players, so seat 2 points at nobody and the lookup yields null.
  EXPECT_EQ(OwnSeat(room), nullptr);
}

}  // namespace
}  // namespace Vusk::Networking
