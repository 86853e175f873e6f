/*
 * Builds the column of a board screen from top to bottom and keeps the refs that later refreshes
 * write into. BuildGameScreen asks the app for the mode and picks the rows: a race brings its own
 * HUD and two text buttons, the other modes get a stage, three stats and the tools. Rows are added
 * to the shell in call order, so moving a call moves its row. The board's side comes from fixed
 * reserves, which have to follow the heights of the rows around it. Button callbacks capture this,
 * so the screen must outlive its buttons.
 */
#include "app/game/game_screen.hpp"

#include "app/board/board_view.hpp"
#include "app/menus/modes_menu.hpp"
#include "app/menus/settings_sheet.hpp"
#include "app/play/board_play.hpp"
#include "app/play/solo_hints.hpp"
#include "app/screen_kit.hpp"
#include "app/shell/navigator.hpp"
#include "cups/storm/storm_board.hpp"
#include "cups/storm/storm_route.hpp"
#include "player/wallet/player_wallet.hpp"
#include "rooms/race/practice_race.hpp"
#include "rooms/race/race_hud.hpp"

namespace Vusk::UI {
namespace {

// Also the size of the header's icon buttons, which therefore fill its height.
constexpr float HeaderHeight = 48;
constexpr float ToolHeight = 62;
constexpr float ToolRadius = 16;
// A floor for the limit set by the height only: a narrow shell can still push the board below it.
constexpr float MinBoardSide = 100;
constexpr float MaxBoardSide = 470;

// The height that everything but the board takes.
constexpr float PlainReserve = 328;
constexpr float RaceReserve = 342;
// The pressure HUD costs 56 more than PlainReserve, so a board bound by the height comes out 56
// smaller.
constexpr float StormPressureReserve = 384;

}  // namespace

void GameScreen::BuildGameScreen() {
  BuildHeader();
  if (app.IsRace()) {
    app.Race().BuildRaceHud(app.shell);
  } else {
    BuildStage();
    BuildStats();
  }
  // FittingBoardSide tests the same condition; if the two part, the reserve no longer matches the
  // rows.
  if (app.IsStorm() && app.Storm().StormV2()) {
    app.StormPlay().BuildStormPressureHud(app.shell);
  }
  BuildBoardSpace();
  messageText = ui.Label(app.shell, "", 13, palette.muted, 34)->SetAlign(Align::MiddleCentre).SetTruncate();
  messageText->SetLineSpacing(0.9F);  // At the full spacing a second line would not fit, and be dropped.
  messageText->GetNode().SetName("GameStatus");

  const Ref<Node> actions = ui.Row(app.shell, "GameActions", ToolHeight, 8);
  // A race assigns only resetButton here; the refs for undo, hint and continue are not set on that
  // path.
  if (app.IsRace()) {
    BuildRaceActions(actions);
  } else {
    BuildTools(actions);
  }
}

void GameScreen::BuildGameCoinTarget(const Ref<Node>& parent) {
  const Ref<Node> balance = Width(ui.Row(parent, "GameCoinBalance", 36, 3), 64);
  Flex(balance, 0);
  gameCoinArt = ui.EconomyIcon(balance, "CoinTarget", "Coin-v1", 18);
  Element(gameCoinArt).SetWidth(18).SetHeight(18);
  // The amount is read once, while building; later changes have to be written into gameCoinText.
  gameCoinText = ui.Label(balance, std::to_string(app.Wallet().WalletCoins()), 11, palette.accent, 32);
  Flex(gameCoinText->SetBestFit(9, 11));
}

void GameScreen::BuildHeader() {
  const Ref<Node> header = ui.Row(app.shell, "GameHeader", HeaderHeight, 10);
  const auto goHome = [this] { app.Navigation().ShowHome(); };
  ui.IconButton(header, VuskShape::Back, goHome, palette.surface, palette.textColor, HeaderHeight);
  // One line, smaller where it must be: two would crowd the coin balance beside it.
  kickerText = ui.Label(header, "", 14, palette.accent, 44)->SetBold().SetWrap(false).SetBestFit(9, 14);
  Flex(kickerText);
  BuildGameCoinTarget(header);
  BuildModeButton(header);
}

void GameScreen::BuildModeButton(const Ref<Node>& header) {
  const auto add = [&](VuskShape shape, Action action) {
    ui.IconButton(header, shape, std::move(action), palette.surface, palette.textColor, HeaderHeight);
  };
  // The first match wins, so a race that is neither practice nor storm ends in the last branch,
  // with the room lobby.
  if (app.IsSolo()) {
    add(VuskShape::Settings, [this] { app.SettingsMenu().OpenSettings(); });
  } else if (app.IsPracticeRace()) {
    add(VuskShape::Trophy, [this] { app.Practice().OpenRaceRules(); });
  } else if (app.IsStorm()) {
    add(VuskShape::Links, [this] { app.Storm().OpenStormRules(); });
  } else {
    add(VuskShape::Links, [this] { app.Modes().OpenRoomLobby(); });
  }
}

void GameScreen::BuildStage() {
  // The two labels fill the stage exactly: 32 for the title and 44 below it make 76.
  const Ref<Node> stage = Height(ui.Rect(app.shell, "GameStage"), 76);
  titleText = ui.Label(stage, "", 22, palette.textColor)->SetBold().SetBestFit(16, 22).SetTruncate();
  TopLabel(titleText, 0, 32);
  subtitleText = ui.Label(stage, "", 12, palette.muted)->SetLineSpacing(0.9F).SetBestFit(10, 12).SetTruncate();
  TopLabel(subtitleText, 32, 44);
}

void GameScreen::BuildStats() {
  const Ref<Node> stats = ui.Row(app.shell, "Stats", 48, 8);
  countText = Stat(stats, "В гнёздах");
  moveText = Stat(stats, "Ходы");
  // One ref serves three meanings, so whoever writes parText must supply the value that the title
  // of this mode promises.
  if (app.IsSolo()) {
    parText = Stat(stats, "Ориентир");
  } else {
    parText = Stat(stats, app.IsStorm() ? "Осталось" : "Пройдено");
  }
}

Ref<TextLabel> GameScreen::Stat(const Ref<Node>& parent, const std::string& title) {
  const Ref<Node> cell = Flex(ui.Panel(parent, title, Color::Clear, 0, 0, 0));
  Element(cell).SetPreferredWidth(0);  // Equal columns, which do not shift as the numbers change.
  ui.Label(cell, title, 14, palette.muted, 21);
  return ui.Label(cell, "0", 18, palette.textColor, 24)->SetBold();
}

void GameScreen::BuildBoardSpace() {
  const Ref<Node> space = Flex(ui.Rect(app.shell, "BoardSpace"), 1, Axis::Vertical);
  const float side = FittingBoardSide();
  // Added before the board to lie under it, and 5 lower, so that its bottom edge shows.
  ui.Graphic(space, "BoardShadow", VuskShape::Rounded, Hex("080f14"), side, {0, -5})->SetRadius(23);
  const Ref<Node> board =
      ui.Graphic(space, "Board", VuskShape::Rounded, palette.boardColor, side)->SetRadius(20).SetShaded();
  app.Board().BuildBoard(board, TileStyle::Raised);
}

float GameScreen::FittingBoardSide() const {
  // With a shell 390 wide and a root 640 high, the width allows 358 and the height 640 - 328 =
  // 312, so the side is 312; under the storm's pressure HUD it is 256.
  float reserve = PlainReserve;
  if (app.IsRace()) {
    reserve = RaceReserve;
  } else if (app.IsStorm() && app.Storm().StormV2()) {
    reserve = StormPressureReserve;
  }
  return std::min({app.shell->Width() - 32, std::max(MinBoardSide, app.safeRoot->Height() - reserve), MaxBoardSide});
}

void GameScreen::BuildRaceActions(const Ref<Node>& row) {
  const auto restart = [this] { app.Practice().RestartRace(); };
  resetButton = ui.TextButton(row, "Заново · +1 ход", restart, palette.textColor, palette.surface);
  Flex(Height(resetButton, ToolHeight));
  ui.TextButton(row, "Правила", [this] { app.Practice().OpenRaceRules(); }, palette.goalColor, palette.surface, 94);
}

void GameScreen::BuildTools(const Ref<Node>& row) {
  const bool storm = app.IsStorm();
  // The captions announce the storm's prices, but the callbacks are the same in every mode:
  // nothing is charged here.
  undoButton = ToolButton(row, {"Undo-v08", "Icon"}, storm ? "Отмена −2с" : "Отмена", [this] { app.Play().Undo(); });
  resetButton =
      ToolButton(row, {"Restart-v08", "Icon"}, storm ? "Заново −1♥" : "Заново", [this] { app.Play().ResetPuzzle(); });
  hintButton = ToolButton(row, {"Hint-v1", "HintIcon"}, "Подсказка", [this] { app.Hints().RequestHint(); });
  // Has to follow ToolButton, which sets the caption to 12.
  hintText = CaptionOf(hintButton)->SetFontSize(11);

  const auto goOn = [this] { app.Navigation().ContinueAfterWin(); };
  continueButton = ui.TextButton(row, "Дальше", goOn, palette.paper, palette.accent);
  BackgroundOf(continueButton)->SetRadius(ToolRadius);
  // Built inactive: something has to activate it before the player can go on.
  Flex(Height(continueButton, ToolHeight)).SetActive(false);
}

Ref<Button> GameScreen::ToolButton(const Ref<Node>& parent, ToolIcon icon, const std::string& title, Action action) {
  Ref<Button> button = ui.TextButton(parent, title, std::move(action), palette.textColor, palette.surface);
  // The node's name includes the caption, so in the storm the same tool goes by another name.
  Flex(Height(button, ToolHeight)).SetName("Action " + title);
  BackgroundOf(button)->SetRadius(ToolRadius);

  const Ref<Node> caption = CaptionOf(button)->SetFontSize(12).SetBold().SetWrap(false);
  // The caption is tied to the bottom edge and covers 4 to 22 of the 62. The icon, 32 high and 10
  // above the centre, covers 25 to 57, which leaves 3 between them.
  caption->SetAnchors(Anchor::BottomLeft, Anchor::BottomRight).SetPivot(Anchor::Bottom);
  caption->SetSizeDelta({-8, 18}).SetPosition({0, 4});
  // EconomyIcon takes the name first, while ToolIcon lists the resource first; both are plain
  // strings, so a swap would still compile.
  ui.EconomyIcon(button, icon.name, icon.resource, 32)->SetPosition({0, 10});
  return button;
}

}  // namespace Vusk::UI
