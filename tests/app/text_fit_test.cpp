// The authored texts in their places on the smallest screen, measured with the game's own font.
#include "app/game/game_screen.hpp"
#include "base/text.hpp"
#include "tests/game_rig/game_test.hpp"
#include "ui/toolkit.hpp"

namespace Vusk::Testing {
namespace {

class TextFit : public GameTest {
 protected:
  void SetUp() override {
    phone.Launch();
    phone.Resize(360, 640);
    world.Frames(2);
  }

  // Joins the drawn lines with spaces and compares them with the text, so a dropped word or an
  // ellipsis fails. The other limits keep the text from passing by shrinking too far, wrapping too
  // often or running past its node, with one unit of tolerance for rounding.
  void ExpectWhole(const Ref<TextLabel>& label, int smallestSize, std::size_t mostLines) {
    SCOPED_TRACE(label->Text());
    const std::vector<std::string> lines = label->DrawnLines();
    EXPECT_EQ(Join(lines, " "), label->Text());
    EXPECT_LE(lines.size(), mostLines);
    EXPECT_GE(label->DrawnFontSize(), smallestSize);
    EXPECT_LE(label->DrawnBounds().width, label->GetNode().Width() + 1);
  }
};

TEST_F(TextFit, EveryLevelsHeadingIsShownWhole) {
  UI::VuskApp& app = phone.App();
  // Widths mean something only in the game's own font, so any other default font ends the test.
  ASSERT_EQ(app.host.GetScene().defaultFont, app.host.resources.LoadFont("Fonts/NunitoSans-Regular"));
  phone.OpenLevel(1);
  UI::GameScreen& screen = app.Game();
  for (const auto* levels : {&app.catalog.AllLevels(), &app.catalog.DailyTemplates()}) {
    for (const Core::Level& level : *levels) {
      // Puts the level straight into the app instead of opening it. The heading is therefore stale
      // until RenderCounters and RebuildLayout have run, in that order.
      app.level = level;
      // A template id marks a daily level, whose heading needs a date; the others must have none.
      app.dailyDate = level.templateId.empty() ? "" : "2026-12-28";
      screen.RenderCounters();
      app.shell->RebuildLayout();
      ExpectWhole(screen.kickerText, 9, 1);
      ExpectWhole(screen.titleText, 22, 1);
      ExpectWhole(screen.subtitleText, 12, 2);
    }
  }
  // The weekly heading is a third form: the date is cleared so that the week and the two-digit
  // place in it are measured.
  app.dailyDate.clear();
  app.activeWeek = "2026-W52";
  app.level.localIndex = 10;
  screen.RenderCounters();
  app.shell->RebuildLayout();
  ExpectWhole(screen.kickerText, 9, 1);
}

TEST_F(TextFit, NoMenuCutsALineOff) {
  phone.ClearCampaign(500);
  for (const char* entry : {"Tab Медали", "Tab Экспедиции", "Tab Режимы", "HomeCampaign", "IconButton Settings"}) {
    phone.Press(entry);
    for (const Ref<TextLabel>& label : phone.App().safeRoot->All<TextLabel>()) {
      SCOPED_TRACE(label->Text());
      const std::vector<std::string> lines = label->DrawnLines();
      EXPECT_EQ(Join(lines, " "), label->Text());
      // The height counts only for labels of two or more lines; a single line passes here as long
      // as its text is whole.
      EXPECT_TRUE(lines.size() < 2 || label->DrawnBounds().height <= label->GetNode().Height() + 1);
    }
    phone.Back();
  }
}

}  // namespace
}  // namespace Vusk::Testing
