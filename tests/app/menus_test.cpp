/*
 * Walks through the home screen, the campaign pages, the settings sheet, medals and albums by
 * pressing named nodes and reading the text shown. Most tests launch the phone, arrange progress
 * or the clock, press their way to a screen and compare it with the app's state. Relaunching,
 * after a kill or directly, shows what was stored rather than merely held in memory.
 */
#include "base/date.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "tests/game_rig/game_test.hpp"
#include "ui/toolkit.hpp"

namespace Vusk::Testing {
namespace {

using Menus = GameTest;

TEST_F(Menus, HomeCountsDownToTheNextDayAndRebuildsWhenItComes) {
  const std::int64_t midnight = Date{2026, 3, 12}.GameDayStart();
  // This is 25,509.5 seconds before midnight, which reads 07:05:09. The extra half second keeps
  // the display from sitting right on the edge of the next value.
  world.clock.SetUtcMillis(midnight - (7 * 3600 + 5 * 60 + 9) * 1000 - 500);
  const UI::VuskApp& app = phone.Launch();
  EXPECT_TRUE(phone.Shows("07:05:09"));

  // The reference turns false once its node is destroyed, which is how the test tells a rebuilt
  // shell from one whose text was updated.
  const Ref<Node> yesterday = app.shell;
  world.clock.SetUtcMillis(midnight);
  world.Run(1.1);
  EXPECT_FALSE(yesterday);
  // The last digit is left out because the run takes 1.1 seconds, so any second from 23:59:50 to
  // 23:59:59 is accepted.
  EXPECT_TRUE(phone.Shows("23:59:5"));

  phone.Press("HomeDaily");
  phone.SolveBoard();
  phone.Launch();
  EXPECT_TRUE(phone.Shows("Пройдено ✓"));
}

TEST_F(Menus, CampaignOpensAtTheFrontierAndPagesNoFurther) {
  const UI::VuskApp& app = phone.Launch();
  // With 24 levels cleared the frontier is level 25, still on the first page, and neither
  // direction can be pressed. Clearing one more moves the frontier to 26 and the sheet opens on
  // the second page.
  phone.ClearCampaign(24);
  phone.Press("HomeCampaign");
  EXPECT_FALSE(phone.Enabled("Button Раньше"));
  EXPECT_FALSE(phone.Enabled("Button Дальше"));

  phone.ClearCampaign(25);
  phone.Press("HomeCampaign");
  EXPECT_TRUE(phone.Enabled("Level 26"));
  EXPECT_FALSE(phone.Enabled("Level 27"));
  EXPECT_TRUE(phone.Find("Level 27/LockedLevel"));
  phone.PressText("Раньше");
  EXPECT_TRUE(phone.Enabled("Button Дальше"));
  phone.Press("Level 7");
  EXPECT_TRUE(app.gameVisible);
  EXPECT_EQ(app.level.id, 7);
}

TEST_F(Menus, SettingsSurviveAKillAndALockedSkinOnlyExplainsItself) {
  phone.Launch();
  phone.Press("IconButton Settings");
  phone.PressText("Звук: включён");
  phone.PressText("Анимация: обычная");
  phone.PressText("Лёгкий отклик: включён");
  phone.Press("mint/Button ");
  phone.Press("amber/Button ");
  EXPECT_TRUE(phone.ToastText().starts_with("Образ откроется за 10 идеальных задач альбома «"));

  // A kill gives the app no chance to save on its way out, so each setting must have been stored
  // when it was changed. The locked amber skin must not have replaced mint.
  phone.Kill();
  const UI::VuskApp& app = phone.Launch();
  const Core::SaveData& saved = app.progress.Data();
  EXPECT_TRUE(!saved.sound && saved.reducedMotion && !saved.haptics);
  EXPECT_EQ(app.palette.chipColor, UI::SkinColor("mint"));

  phone.Press("IconButton Settings");
  phone.PressText("Как играть");
  phone.PressText("Понятно, играем");
  EXPECT_EQ(phone.SheetKind(), "");
}

TEST_F(Menus, AChangeInTheSettingsKeepsTheSheetWhereThePlayerScrolledIt) {
  const UI::VuskApp& app = phone.Launch();
  phone.Resize(360, 640);
  phone.Press("IconButton Settings");
  // The position is moved away from where the sheet opened, and two frames pass so that it is in
  // effect before the skin changes.
  app.sheets.Scroll()->SetNormalizedPosition(0);
  world.Frames(2);
  phone.Press("mint/Button ");
  world.Frames(2);
  EXPECT_TRUE(phone.Find("mint/Button /SelectedSkin"));
  EXPECT_LT(app.sheets.Scroll()->NormalizedPosition(), 0.01F);
}

TEST_F(Menus, SkinSamplesWearTheEquippedShape) {
  phone.Launch();
  phone.Wear(Core::CosmeticId::ShapeHex);
  phone.Press("IconButton Settings");
  EXPECT_EQ(phone.Find("ChipPreview mint/Face")->Get<UI::VuskGraphic>()->Shape(), UI::VuskShape::ChipHex);
}

TEST_F(Menus, GuestSeesPracticeMedalsAndLockedAlbums) {
  const UI::VuskApp& app = phone.Launch();
  phone.ClearCampaign(31);
  phone.Press("Tab Медали");
  EXPECT_FALSE(phone.Find("MedalSource"));
  // The 93 stars are 31 cleared levels at three stars each.
  EXPECT_TRUE(phone.Shows("Практика · 31 задача · 93 звезды"));
  const Core::MedalProgress first = app.progress.GetMedals().front();
  phone.Press(phone.Find("PracticeMedal " + first.category)->Find("MedalRoute")->Child(0));
  EXPECT_EQ(phone.ToastText(), first.title + " · получено");

  phone.Back();
  phone.Press("Tab Экспедиции");
  EXPECT_TRUE(phone.Shows("Доступ: аккаунт и 500 уровней кампании"));
  EXPECT_FALSE(phone.Enabled("Level " + std::to_string(app.catalog.Groups().front().levelIds.front())));
}

}  // namespace
}  // namespace Vusk::Testing
