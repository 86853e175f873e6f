/*
 * Plays the solo hint feature on a simulated phone and checks what reaches the wallet, then checks
 * the hint cache on its own. The fixture gives the player three hints and opens level 20. A
 * confirmed hint starts a search on a pool that a test can hold back; its answer arrives later as
 * a chip id, an arrow and a toast.
 */
#include "app/play/solo_hints.hpp"
#include "app/shell/navigator.hpp"
#include "tests/game_rig/game_test.hpp"

namespace Vusk::Testing {
namespace {

class Hints : public GameTest {
 protected:
  void SetUp() override {
    phone.Launch().progress.Data().economy.wallet.hints = 3;
    phone.OpenLevel(20);
  }

  // UseHintConfirmed only begins the search, so the helper runs the world until solving drops;
  // checking sooner would see no result.
  void UseHint() {
    phone.App().Hints().UseHintConfirmed();
    phone.WaitFor("the search", [&] { return !phone.App().solving; });
  }
  [[nodiscard]] int HintsLeft() const { return phone.App().progress.Data().economy.wallet.hints; }
};

TEST_F(Hints, APositionIsPaidForOnce) {
  const UI::VuskApp& app = phone.App();
  UseHint();
  const int hinted = app.hintChip;
  EXPECT_EQ(phone.Find("HintArrow")->Parent()->Name(), "Chip " + std::to_string(hinted));
  EXPECT_EQ(phone.TextOf("Action Подсказка"), "Подсказка · 2");

  // The restart brings back a position already paid for, so the balance stays at 2. Tapping the
  // hinted chip below makes a new position, and that costs the next hint.
  phone.Press("Action Заново");
  EXPECT_FALSE(phone.Find("HintArrow"));
  UseHint();
  EXPECT_EQ(phone.ToastText(), UI::HintRepeatedMessage);
  EXPECT_EQ(HintsLeft(), 2);

  phone.TapChip(hinted);
  EXPECT_FALSE(phone.Find("HintArrow"));
  UseHint();
  EXPECT_EQ(HintsLeft(), 1);
  phone.SolveBoard();
  EXPECT_EQ(app.progress.Best(20), app.level.par);
  // Par is recorded as the best result, yet a solve helped by hints leaves no clean best.
  EXPECT_TRUE(app.progress.Data().cleanBest.empty());
}

TEST_F(Hints, AHopelessPositionCostsNothing) {
  phone.App().Navigation().PlaySolo(
      {.id = 1, .size = 3, .chips = {{{0, 0}, 1}, {{2, 2}, 2}}, .goals = {{0, 1}, {2, 1}}});
  UseHint();
  EXPECT_EQ(phone.ToastText(), "Из этой позиции решения нет. Отмени ход.");
  EXPECT_EQ(HintsLeft(), 3);
  EXPECT_TRUE(phone.App().CanPlay());
}

TEST_F(Hints, ASearchBlocksTheBoardAndIsDroppedWithIt) {
  const UI::VuskApp& app = phone.App();
  phone.pool.held = true;
  app.Hints().UseHintConfirmed();
  world.Run(1);
  EXPECT_FALSE(app.CanPlay());

  phone.OpenLevel(21);
  phone.pool.held = false;
  world.Run(1);
  EXPECT_EQ(app.hintChip, UI::NoChip);
  EXPECT_EQ(HintsLeft(), 3);
}

TEST(HintCache, PointsAtTheCellAfterLikeChipsSwap) {
  const Core::BoardState before{{{{0, 0}, 1}, {{0, 2}, 2}}};
  const Core::BoardState swapped{{{{0, 2}, 1}, {{0, 0}, 2}}};
  UI::HintCache cache;
  cache.Remember("campaign:7", before, 1);

  EXPECT_EQ(cache.Find("campaign:7", before), 1);
  // The cache answers by cell: chip 1 was remembered at 0,0, and after the swap chip 2 stands
  // there.
  EXPECT_EQ(cache.Find("campaign:7", swapped), 2);
  EXPECT_EQ(cache.Find("campaign:8", before), std::nullopt);
}

}  // namespace
}  // namespace Vusk::Testing
