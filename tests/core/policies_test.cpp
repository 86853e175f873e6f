/*
 * Pins three policies with small tables of inputs and answers; only the arrival tracker is an
 * object, fed position after position, so the order of its steps matters.
 */
#include <gtest/gtest.h>

#include "core/policies/quelt_journey_policy.hpp"
#include "core/policies/ring_arrival_tracker.hpp"
#include "core/policies/store_update_policy.hpp"
#include "tests/core/fixtures.hpp"

namespace Vusk::Core {
namespace {

TEST(RingArrivals, HappenOnceForEachLandingOnAMatchingGoal) {
  const Level level{.size = 4, .goals = {{0, 0}, {0, 1}, {0, 2, 1}}};
  RingArrivalTracker tracker;
  tracker.Reset(level, {Testing::Board("p...").chips});
  // An unmarked chip on the marked goal at column 2 gives 0, and a locked chip gives 0 until it is
  // free, so the last step reports both chips.
  const std::pair<const char*, std::size_t> steps[] = {{"p...", 0}, {".p..", 1}, {".p..", 0}, {"..p.", 0},
                                                       {".p..", 1}, {"P...", 0}, {"pp..", 2}};
  for (const auto& [position, arrivals] : steps) {
    EXPECT_EQ(tracker.Observe(level, {Testing::Board(position).chips}).size(), arrivals) << position;
  }
}

TEST(QueltJourneys, OpenEveryHundredLevels) {
  for (const auto& [cleared, open] : {std::pair{-5, 1}, {99, 1}, {100, 2}, {300, 4}}) {
    EXPECT_EQ(QueltJourneyPolicy::UnlockedCount(cleared), open) << cleared;
  }
  // With 99 cleared one level remains to 100; -5 leaves the full 100, so a negative count acts as
  // none.
  EXPECT_EQ(QueltJourneyPolicy::RemainingSolo(1, 99), 1);
  EXPECT_EQ(QueltJourneyPolicy::RemainingSolo(1, -5), 100);
  EXPECT_THROW(std::ignore = QueltJourneyPolicy::Beacon(4), std::out_of_range);
}

TEST(StoreUpdate, IsOfferedForANewerVersionAtAQuietMoment) {
  EXPECT_TRUE(StoreUpdatePolicy::HasNewerVersion(4, 5, 3));
  for (const auto& [installed, availability] : {std::pair{0, 2}, {4, 1}, {5, 2}}) {
    EXPECT_FALSE(StoreUpdatePolicy::HasNewerVersion(installed, 5, availability));
  }
  EXPECT_TRUE(StoreUpdatePolicy::CanPrompt(false, false, false, false, false, 6, 5));
  EXPECT_FALSE(StoreUpdatePolicy::CanPrompt(false, false, false, false, false, 5, 5));
  // Raises one of the five flags at a time, so each must refuse the prompt by itself.
  for (int flag = 0; flag < 5; ++flag) {
    EXPECT_FALSE(StoreUpdatePolicy::CanPrompt(flag == 0, flag == 1, flag == 2, flag == 3, flag == 4, 6, 5));
  }
}

}  // namespace
}  // namespace Vusk::Core
