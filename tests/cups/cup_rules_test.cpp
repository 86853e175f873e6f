/*
 * Checks the cup's pure rules without a game or a server: which lanes an order may name, which
 * match and names the state gives, and how a reveal is timed. Each test builds a small snapshot or
 * replay by hand and compares what it answers, mostly from a table of cases.
 */
#include <gtest/gtest.h>

#include "cups/cup/battle/cup_order_draft.hpp"
#include "cups/cup/replay/cup_replay.hpp"

namespace Vusk::UI {
namespace {

using namespace Networking;

// A cup with a single match, holding just what the lane rules read. It lists no permitted lanes,
// so the answer has to be worked out from the version and the two positions.
CupSnapshot Duel(int rulesVersion, int ownLane, int foeLane) {
  CupSnapshot cup{.rulesVersion = rulesVersion, .self = CupSelf{.participantId = "me", .matchId = "m"}};
  cup.bracket = {{.id = "m", .fighters = {{.id = "me", .lane = ownLane}, {.id = "foe", .lane = foeLane}}}};
  return cup;
}

// Offers all three lanes and drops the refused ones, so the result is in ascending order and can
// be compared directly.
std::vector<int> AllowedLanes(const CupSnapshot& cup, bool move) {
  std::vector<int> lanes = {0, 1, 2};
  std::erase_if(lanes, [&](int lane) { return !CupLaneAllowed(CupState(cup), lane, move); });
  return lanes;
}

// A move goes to a neighbouring lane: from 1 to 0 or 2, from 0 only to 1. Under rules 3 a strike
// reaches the foe's lane and those beside it, so a foe on 0 leaves {0, 1}. Under rules 2 all three
// lanes can be struck.
TEST(CupLanes, FollowTheRulesWhereTheServerListsNone) {
  const struct {
    int rules, own, foe;
    std::vector<int> strikes, moves;
  } cases[] = {{3, 1, 0, {0, 1}, {0, 2}}, {3, 0, 1, {0, 1, 2}, {1}}, {2, 2, 0, {0, 1, 2}, {1}}};
  for (const auto& [rules, own, foe, strikes, moves] : cases) {
    EXPECT_EQ(AllowedLanes(Duel(rules, own, foe), false), strikes) << rules << own << foe;
    EXPECT_EQ(AllowedLanes(Duel(rules, own, foe), true), moves) << rules << own << foe;
  }
}

// Stage 2 is the latest, but "me" does not play in it, so match b of stage 1 is chosen over a of
// stage 0.
TEST(CupState, FindsTheLatestOwnMatchWhenNoneIsNamed) {
  CupSnapshot cup{.self = CupSelf{.participantId = "me"}};
  cup.bracket = {{.id = "a", .stage = 0, .playerIds = {"me", "x"}},
                 {.id = "b", .stage = 1, .playerIds = {"y", "me"}},
                 {.id = "c", .stage = 2, .playerIds = {"y", ""}}};
  EXPECT_EQ(CupState(cup).MyCupMatch()->id, "b");
  cup.self->participantId = "";
  EXPECT_EQ(CupState(cup).MyCupMatch(), nullptr);
}

// A name that already carries the mark does not get a second one. The limit counts characters and
// includes the ellipsis: the first name has exactly 11 and stays whole, while the 14 of the last
// become 10 and the ellipsis.
TEST(CupState, MarksBotsOnceAndCutsNamesBetweenCharacters) {
  const CupState cup({.participants = {{.id = "a", .name = "Лоцман", .isBot = true},
                                       {.id = "b", .name = "ИИ Штурман", .isBot = true},
                                       {.id = "c", .name = "Смотрительница"}}});
  EXPECT_EQ(cup.CupPlayerName("a"), "Лоцман · ИИ");
  EXPECT_EQ(cup.CupPlayerName("b"), "ИИ Штурман");
  EXPECT_EQ(cup.CupPlayerName("z"), "Ожидается");
  EXPECT_EQ(cup.ShortPlayerName("a", 11), "Лоцман · ИИ");
  EXPECT_EQ(cup.ShortPlayerName("c", 11), "Смотритель…");
}

// The reveal lasts 3000 ms and keeps real time when at least that much is left, even with 9000.
// With less it runs ahead: given 2000 ms, it stands at 1700 after 1.2 seconds. It stops at 3000
// however late it is asked.
TEST(CupReplay, FitsTheRevealIntoTheTimeThatIsLeft) {
  const struct {
    int remainingMs;
    double after;
    float elapsed;
  } cases[] = {{3000, 1.5, 1500}, {2000, 0.4, 400}, {2000, 1.2, 1700},
               {600, 0.15, 200},  {600, 9, 3000},   {9000, 3, 3000}};
  for (const auto& [remainingMs, after, elapsed] : cases) {
    CupReplay replay;
    replay.Begin({}, "me", 10, remainingMs);
    EXPECT_NEAR(replay.CupPresentationElapsed(10 + after), elapsed, 0.5) << remainingMs << " ms, " << after << " s";
  }
}

// Energy goes from 1 to 2, and the test asks one millisecond before the change and at it. A shield
// that gives energy waits for its event at 1800; one that does not changes at 400, as focus does.
TEST(CupReplay, ShowsEnergyChangingAtTheMomentOfItsOrder) {
  const struct {
    const char* order;
    bool shieldGivesEnergy;
    float at;
  } cases[] = {{"focus", true, 400}, {"strike", true, 900}, {"shield", true, 1800}, {"shield", false, 400}};
  for (const auto& [order, shieldGivesEnergy, at] : cases) {
    CupReplay replay;
    replay.Begin({.beforeFighters = {{.id = "me", .energy = 1}},
                  .afterFighters = {{.id = "me", .energy = 2}},
                  .orders = {{.id = "me", .type = order}},
                  .events = {{.type = "energy_gain", .actorId = "me", .atMs = 1800}}},
                 "me", 0, 3000);
    EXPECT_EQ(replay.PresentedCupFighter({.id = "me"}, at - 1, shieldGivesEnergy).energy, 1) << order;
    EXPECT_EQ(replay.PresentedCupFighter({.id = "me"}, at, shieldGivesEnergy).energy, 2) << order;
  }
}

}  // namespace
}  // namespace Vusk::UI
