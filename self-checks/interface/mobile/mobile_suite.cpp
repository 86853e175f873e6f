// The mobile interface suite: its order, and the stages that need no more than a new guest's save.
#include "app/menus/campaign_sheet.hpp"
#include "app/menus/collection_sheet.hpp"
#include "app/menus/level_tile.hpp"
#include "app/play/victory_sheet.hpp"
#include "platform/text/font.hpp"
#include "self-checks/harness/fixtures.hpp"
#include "self-checks/inspect/account_sheet.hpp"
#include "self-checks/inspect/home_screen.hpp"
#include "self-checks/interface/kit/suite_kit.hpp"
#include "self-checks/interface/mobile/stages.hpp"
#include "self-checks/interface/preparation/preparation_validation.hpp"
#include "ui/sheets/mobile_sheet.hpp"

namespace Vusk::QA::MobileUiValidation {
namespace {

// Walks a new guest through the home screen, registration form, collections, level tiles and
// result sheet, using the same buttons a player would press, and checks layout and state after
// each step. Check is the entry: it refuses to start without an isolated guest, awaits the stages
// one after another, then calls those of the other source files, and declares the pass last. The
// stages share the one app and its single overlay, so each has to leave the sheet as the next
// expects it. The registration form is the notable case, as it is deliberately left open for the
// keyboard stage.
constexpr const char* CloseControl = "SheetHeader/CloseSheet";
constexpr const char* RepeatButton = "Button Повторить";
constexpr const char* Summary =
    "Visible in-game caret settings, clear/edit name, draft survives status updates, simulated keyboard focus "
    "scrolling, sticky close at collection bottom, readable gold tiles with 1/2/3 stars, and repeat only below three "
    "stars passed. Physical Android keyboard behavior still requires device QA.";

// Samples the circle's scale ten times, 0.18 seconds apart, and judges the spread between the
// smallest and the largest. That takes at least 1.8 seconds, long enough not to depend on the
// phase in which sampling began. The home screen must already be showing.
Routine CheckHomePulse(VuskApp& app) {
  Require(static_cast<bool>(Inspect(app.Home()).PlayPulse()), "Home circle missing");
  std::array<float, 10> scales{};
  for (float& scale : scales) {
    co_await Seconds(0.18);
    // The home screen may be rebuilt meanwhile, as when the first replies arrive: sample the circle shown now.
    const Ref<Node> circle = Inspect(app.Home()).PlayPulse();
    Require(static_cast<bool>(circle), "Home circle missing");
    scale = circle->Scale().x;
  }
  const auto [smallest, largest] = std::ranges::minmax(scales);
  Require(Breathes(smallest, largest), "Home circle has no visible breathing animation");
}

Routine CheckRegistrationForm(VuskApp& app) {
  const auto account = Inspect(app.AccountScreen());
  // Set before the sheet opens, so that it is built as the registration form, with the name field
  // and privacy link looked for below.
  account.SetRegistering(true);
  app.AccountScreen().OpenAccount();
  co_await NextFrame();

  const Ref<InputField> login = account.UsernameInput();
  const Ref<InputField> name = account.NameInput();
  Require(HasChildren(app.sheets.Content(), {"PrivacyPolicyLink"}), "Registration privacy link missing");
  Require(login && name, "Registration fields missing");
  for (const Ref<InputField>& field : app.sheets.Panel()->All<InputField>()) {
    // A caret left at the default style's colour fails even if it is visible, which proves that
    // the style was really applied. The loop takes the fields from the panel, so one added to the
    // form later is covered as well.
    Require(field->hideMobileInput && field->caret.color != CaretStyle().color &&
                CaretShows(field->caret.color, field->caret.width),
            "In-game mobile caret not configured");
  }

  name->SetText("Квелт");
  // Clears through the button inside the field and not by setting an empty text, because the
  // button is what is being tested.
  PressButton(app, name->GetNode().Find<Button>("ClearInput"), "ClearInput");
  Require(name->Text().empty(), "Name cannot be cleared");

  name->SetText("Новый игрок");
  login->SetText("draft_player");
  // Reports an account change while both fields hold unsaved text, as happens when a reply arrives
  // while someone is typing.
  app.AccountScreen().OnAccountStateChanged();
  // The field must be the same object as before and not just hold the same text. A form rebuilt
  // with the draft copied over would still take the focus and the keyboard away from the player.
  Require(name && account.NameInput() == name && name->Text() == "Новый игрок" && login->Text() == "draft_player",
          "Status update destroyed active form or draft");
  // The name field stays focused and the sheet open on purpose: CheckSimulatedKeyboard starts from
  // exactly this state.
  name->Activate();
  co_await NextFrame();
}

Routine CheckSimulatedKeyboard(VuskApp& app, std::string destination) {
  const auto account = Inspect(app.AccountScreen());
  const Ref<Node> panel = app.sheets.Panel();
  const Ref<UI::MobileSheet> sheet = panel->Get<UI::MobileSheet>();
  // Takes 42 percent of the screen's height, so 336 pixels on a screen 800 high. Being a share and
  // not a fixed number, it suits whatever size the suite runs at.
  const float keyboard = 0.42F * app.host.display.Size().y;
  sheet->SimulatedKeyboardPixels = keyboard;
  // The geometry is refreshed by force and given a frame before anything is measured, so the
  // bounds below belong to the sheet with the keyboard up.
  sheet->RefreshGeometry(/*force=*/true);
  co_await NextFrame();

  Require(Contained(account.NameInput(), app.sheets.Scroll()->Viewport()),
          "Focused name field hidden after simulated keyboard opened");
  Require(ClearsKeyboard(panel->WorldBounds().Bottom(), keyboard), "Sheet overlaps keyboard");
  Require(Contained(panel->Find(CloseControl), panel), "Keyboard hid close control");
  co_await Capture(app, destination, "native-register-keyboard-simulated.png");

  // Undoes all that this stage and the one before it set up: keyboard, focus, selection, open
  // sheet and registration mode. Left as they were, they would carry over into the sheets that the
  // next stages open.
  sheet->SimulatedKeyboardPixels = 0;
  account.NameInput()->Deactivate();
  app.host.GetScene().Select(nullptr);
  app.sheets.CloseOverlay();
  account.SetRegistering(false);
  co_await NextFrame();
}

Routine CheckStickyClose(VuskApp& app, std::string destination, std::string screenshot) {
  const Ref<Node> close = app.sheets.Panel()->Find(CloseControl);
  // Remembered before scrolling, as the comparison below needs the place where the button stood
  // with the list at its start.
  const Vec2 place = close->WorldPosition();
  app.sheets.Scroll()->SetNormalizedPosition(0);
  ForceLayout(app);
  co_await NextFrame();
  // Tests the cause as well as the effect. The button must not be a descendant of the scrolled
  // content, must not have moved, and must lie inside the panel; a list too short to scroll would
  // pass the second test alone.
  Require(!close->IsWithin(app.sheets.Scroll()->Content()) && StaysPut(place, close->WorldPosition()) &&
              Contained(close, app.sheets.Panel()),
          "Collection close scrolls out of reach");
  co_await Capture(app, destination, screenshot);

  PressButton(app, close->Get<Button>(), CloseControl);
  // Read straight after the press with no frame between, so closing has to take effect at once. It
  // also leaves no overlay for the next collection.
  Require(!app.sheets.IsOpen(), "Sticky close cannot dismiss sheet");
}

Routine CheckCollections(VuskApp& app, std::string destination) {
  app.Collections().OpenMedals();
  co_await NextFrame();
  co_await CheckStickyClose(app, destination, "native-medals-bottom.png");
  app.Collections().OpenAlbums();
  co_await NextFrame();
  co_await CheckStickyClose(app, destination, "native-expeditions-bottom.png");
}

Routine CheckLevelTiles(VuskApp& app, std::string destination) {
  app.Campaign().OpenCampaign();
  co_await NextFrame();
  // The tiles go into a row added by hand to the open campaign sheet, so all three results can be
  // shown without playing a level.
  const Ref<Node> row = app.ui.Row(app.sheets.Content(), "StarCases", 62, 4);
  const Core::Level& level = LevelOf(app.catalog, 1);

  constexpr struct {
    int number, movesOverPar, stars;
  } cases[] = {{1, 0, 3}, {2, 1, 2}, {3, 3, 1}};
  // Every tile is built from level 1 and differs in its number and score. With a par of 10, the
  // scores 10, 11 and 13 must earn 3, 2 and 1 stars.
  for (const auto& [number, movesOverPar, stars] : cases) {
    const int score = level.par + movesOverPar;
    const Ref<Node> tile = UI::BuildLevelTile(app, row, level, number, {}, /*open=*/true, score);
    // Three slots are expected for every result, since a tile shows the missing stars too. How
    // many are earned is checked separately through CompletionStars.
    Require(AllNamed<VuskGraphic>(tile, "ResultStar", Match::Prefix).size() == 3, "Tile star slots missing");
    Require(UI::CompletionStars(score, level.par) == stars, "Level star policy drift");
    // The gold background belongs to the full three stars, so the contrast test applies to that
    // case alone.
    if (stars == 3) {
      const Color ink = tile->First<TextLabel>()->GetColor();
      const Color gold = tile->Get<VuskGraphic>()->GetColor();
      Require(ReadsOnGold(ink, gold), "Completed gold tile has unreadable label");
    }
  }
  // The row was added after the sheet had been laid out, so the sheet is fitted again before the
  // picture is taken.
  app.sheets.FitOverlay();
  co_await Capture(app, destination, "native-levels-stars.png");
}

Routine CheckRepeatAction(VuskApp& app, std::string destination) {
  app.sheets.CloseOverlay();
  const int levelId = app.CurrentLevelId();
  const int par = LevelOf(app.catalog, 1).par;

  // Shows a made-up result, one move over par, instead of playing a level. The par comes from
  // level 1, whereas Repeat is judged by the app's current level, remembered above.
  app.WinSheet().ShowWin(
      {.kind = "solo", .perfect = false, .title = "Результат для проверки", .moves = par + 1, .par = par});
  const Ref<Button> repeat = FirstNamed<Button>(app.sheets.Content(), RepeatButton);
  Require(static_cast<bool>(repeat), "Non-perfect result has no Repeat");
  Require(CountTexts(app.sheets.Content(), "Посмотреть поле") == 0, "Solo result retained View board action");
  co_await Capture(app, destination, "native-repeat-result.png");
  PressButton(app, repeat, FirstText(repeat));
  // Repeat must lead back to the game, on the same level and with no moves made; each part rules
  // out a different wrong outcome, such as going on to the next level.
  Require(app.CurrentLevelId() == levelId && app.CurrentMoves() == 0 && app.CurrentScreen() == "game",
          "Repeat changed task or failed to reset");

  app.WinSheet().ShowWin({.kind = "solo", .perfect = true, .title = "Идеальный результат", .moves = par, .par = par});
  Require(!FirstNamed<Button>(app.sheets.Content(), RepeatButton), "Perfect result shows Repeat");
}

void CheckHomeLook(VuskApp& app) {
  app.Navigation().ShowHome();
  const std::shared_ptr<Font>& font = app.host.GetScene().defaultFont;
  // Matches the name anywhere within the font's name, so a weight or style added to it does not
  // matter. The font is tested first because it may be null.
  Require(font && Matches(font->Name(), "Nunito", Match::Anywhere), "Home did not load the shared Nunito font");
  Require(!HoldsNameBeginning(app.canvas, "OrbitToken"), "Home retained decorative orbit chips");
}

}  // namespace

// Stands outside the unnamed namespace because the cosmetic stage, in a source file of its own,
// calls it as well.
void RequireIsolatedGuest(const VuskApp& app) {
  Require(IsIsolatedGuest(app), "Cosmetic QA requires the explicit isolated guest save");
}

Routine Check(VuskApp& app, std::string destination) {
  // Comes before anything else, since the stages below overwrite the economy and settings of
  // whatever save is loaded.
  RequireIsolatedGuest(app);
  co_await CheckHomePulse(app);
  co_await CheckRegistrationForm(app);
  co_await CheckSimulatedKeyboard(app, destination);
  co_await CheckCollections(app, destination);
  co_await CheckLevelTiles(app, destination);
  co_await CheckRepeatAction(app, destination);
  CheckHomeLook(app);
  co_await CheckRewardCycleAndActions(app, destination);
  co_await CheckCosmetics(app, destination);
  co_await PreparationValidation::Check(app, destination);
  DeclarePassed(app, JoinPath(destination, PassFile), Summary, "VUSK_MOBILE_UI_FIXES_PASSED");
}

}  // namespace Vusk::QA::MobileUiValidation
