#include "base/lists.hpp"
#include "core/puzzle/level_rules.hpp"
#include "tests/game_rig/game_test.hpp"

namespace Vusk::Testing {
namespace {

using SoloPlay = GameTest;

TEST_F(SoloPlay, WinsALevelOfEachMechanicThroughRealPresses) {
  using namespace Core::RuleName;
  const UI::VuskApp& app = phone.Launch();
  for (const char* rule : {Walls, Ice, Chains, Pull, Marked}) {
    SCOPED_TRACE(rule);
    const auto level = std::ranges::find_if(app.catalog.Campaign(),
                                            [&](const Core::Level& each) { return Contains(RulesOf(each), rule); });
    ASSERT_NE(level, app.catalog.Campaign().end());
    phone.OpenLevel(level->id);
    phone.SolveBoard();

    EXPECT_EQ(phone.SheetKind(), "solo");
    EXPECT_TRUE(phone.Shows("Идеальный толчок!"));
    EXPECT_EQ(app.progress.Best(level->id), level->par);
    phone.PressText("Дальше");
    EXPECT_EQ(app.level.id, level->id + 1);
  }
}

}  // namespace
}  // namespace Vusk::Testing
