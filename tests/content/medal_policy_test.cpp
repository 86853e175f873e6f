/*
 * Checks the committed medal policy on its own and then against the committed levels. The first
 * test fixes the counters, tiers and naming of ids; the second plays a perfect save through
 * ProgressStore to show that the level medals are within reach.
 */
#include <set>

#include <gtest/gtest.h>

#include "base/lists.hpp"
#include "core/progress/progress_store.hpp"
#include "tests/content/committed.hpp"

namespace Vusk::Testing {
namespace {

Core::MedalPolicy CommittedPolicy() {
  return Core::MedalPolicy::Load(DiskFiles().Read(SourcePath("resources/vusk-policy.json")));
}

TEST(MedalPolicy, HasFourRisingTiersForEveryCounter) {
  std::multiset<std::string> keys;
  std::set<std::string> ids;
  // The loop binds to a member of the returned policy, which keeps that temporary alive until the
  // loop ends.
  for (const Core::MedalCategory& category : CommittedPolicy().medals) {
    SCOPED_TRACE(category.id);
    keys.insert(category.key);
    EXPECT_EQ(category.title.find(" · "), std::string::npos);
    EXPECT_NE(category.description, "");
    std::vector<std::string> tiers;
    int previousTarget = 0;
    for (const Core::MedalTier& tier : category.tiers) {
      tiers.push_back(tier.tier);
      EXPECT_TRUE(ids.insert(tier.id).second) << tier.id;
      EXPECT_FALSE(tier.id.starts_with("cup_")) << tier.id << " would pass for a cup medal";
      // The exchange hands back the previous target and stores this one. Targets 10 and 50 are
      // compared as 10 > 0 and 50 > 10, so the first must be positive and equal neighbours fail.
      EXPECT_GT(tier.target, std::exchange(previousTarget, tier.target));
      for (const char* withOwnIcon : {"daily", "coop", "duel"}) {
        // Works both ways: a tier of these three categories must carry the word in its id, and a
        // tier of another category must not.
        EXPECT_EQ(tier.id.find(withOwnIcon) != std::string::npos, category.key == withOwnIcon) << tier.id;
      }
    }
    EXPECT_EQ(tiers, (std::vector<std::string>{"bronze", "silver", "gold", "platinum"}));
  }
  // A multiset, so a counter used by two categories fails as well.
  EXPECT_EQ(keys, (std::multiset<std::string>{"completed", "perfect", "totalStars", "clean", "ice", "chains", "pull",
                                              "marked", "large", "daily", "coop", "duel"}));
}

TEST(MedalPolicy, APerfectRunEarnsEveryMedalThatCountsLevels) {
  const Core::ContentCatalog catalog = CommittedCatalog();
  const Core::MedalPolicy policy = CommittedPolicy();
  Core::SaveData save;
  for (const Core::Level& level : catalog.AllLevels()) {
    // A best equal to par is a perfect result. Daily templates are not among these levels and add
    // nothing.
    save.best.push_back({level.id, level.par});
  }
  save.cleanBest = save.best;

  for (const Core::MedalProgress& medal : Core::ProgressStore(catalog, policy, save).GetMedals()) {
    // A target above what the levels can give fails here, so targets must be lowered when content
    // is removed. The other three categories must stay unearned, as the save holds nothing for
    // them.
    EXPECT_EQ(medal.earned, !IsOneOf(medal.category, {"daily", "coop", "duel"})) << medal.id;
  }
}

}  // namespace
}  // namespace Vusk::Testing
