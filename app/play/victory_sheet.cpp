/*
 * Builds the victory sheet from a Win, top to bottom: heading, stars, reward, and then the ways to
 * go on. The kind decides the captions and the footer: a room stage gets a countdown line and a
 * button that closes the sheet, while the other kinds get navigation buttons. Parts whose data is
 * absent are left out. Solo play and rooms share this sheet, so a change to the common parts shows
 * in both.
 */
#include "app/play/victory_sheet.hpp"

#include "app/game/moves_label.hpp"
#include "app/game/stars.hpp"
#include "app/play/board_play.hpp"
#include "app/screen_kit.hpp"
#include "app/shell/navigator.hpp"
#include "ui/sheets/fireworks.hpp"

namespace Vusk::UI {
namespace {

const char* Eyebrow(const Win& win) {
  // win.kind is a std::string, so this compares the text and not the pointers.
  if (win.kind == VictoryKind::RoomStage) {
    return "ЭТАП ЗАВЕРШЁН";
  }
  return win.kind == VictoryKind::RoomFinal ? "ПАРТИЯ ЗАВЕРШЕНА" : "МАЛЕНЬКАЯ ПОБЕДА";
}

const char* Remark(const Win& win) {
  // Perfection outranks the kind: a perfect final gets this line and not the thanks for the game.
  if (win.perfect) {
    return "Точный ход. Красивое решение.";
  }
  return win.kind == VictoryKind::RoomFinal ? "Спасибо за хорошую игру." : "Ещё одна задача решена.";
}

const char* ContinueCaption(const Win& win, bool daily) {
  // Tested before the daily case, so a room's final never offers the way back to the levels.
  if (win.kind == VictoryKind::RoomFinal) {
    return "К комнатам";
  }
  return daily ? "К уровням" : "Дальше";
}

}  // namespace

void VictorySheet::ShowWin(const Win& win) {
  const Ref<Node> content = sheets.BeginOverlay(win.kind, palette.surface);
  BuildHeading(content, win);
  // Tests whether a count is present, not whether it is above zero.
  if (win.moves) {
    BuildStars(content, *win.moves, win.par);
  }
  if (!win.reward.empty()) {
    BuildReward(content, win);
  }
  if (win.kind == VictoryKind::RoomStage) {
    BuildStageFooter(content);
  } else {
    BuildWaysOn(content, win);
  }
  // Fitting comes after the last part has been added, so that the whole content is there to be
  // measured.
  sheets.FitOverlay();
  if (win.perfect) {
    Start(Fireworks(ui, host.random, sheets.Overlay()));
  }
}

Ref<TextLabel> VictorySheet::CentredLine(const Ref<Node>& parent, std::string text, int size, Color ink, float height) {
  return ui.Label(parent, std::move(text), size, ink, height)->SetAlign(Align::MiddleCentre);
}

void VictorySheet::BuildHeading(const Ref<Node>& content, const Win& win) {
  CentredLine(content, Eyebrow(win), 14, win.perfect ? palette.accent : palette.muted, 22);
  BuildMedal(content, win.perfect);
  CentredLine(content, win.title, 25, palette.textColor)->SetBold();
  if (win.notice.empty()) {
    CentredLine(content, Remark(win), 15, palette.muted);
  } else {
    // In place of the remark, so that the sheet leaves the first-clear banner its room on a short screen.
    CentredLine(content, win.notice, 14, palette.accent)->GetNode().SetName("VictoryNotice");
  }
}

void VictorySheet::BuildMedal(const Ref<Node>& content, bool perfect) {
  const Ref<Node> medal = Height(ui.Rect(content, "VictoryMedal"), 86);
  // The ring is wider than the disc, 79 against 66, which leaves a rim of 6.5 on each side; both
  // fit the row's height of 86.
  ui.Graphic(medal, "MedalRing", VuskShape::Ring, perfect ? Hex("cfac59") : palette.goalColor, 79);
  ui.Graphic(medal, "Medal", VuskShape::Circle, perfect ? Hex("f4e7c2") : palette.goalSoft, 66);
  // The node is called "Star" even when it shows the check mark of a solution that is not perfect.
  ui.Graphic(medal, "Star", perfect ? VuskShape::Star : VuskShape::Check, perfect ? Hex("9e7726") : palette.goalColor,
             34)
      ->SetStroke(3);
}

void VictorySheet::BuildStars(const Ref<Node>& content, int moves, int par) {
  const Ref<Node> row = ui.Row(content, "Stars", 30, 8);
  const int earned = Core::ProgressStore::Stars(moves, par);
  for (int star = 0; star < MaxStars; ++star) {
    // The first `earned` stars are gold and the rest take the line colour: with 2 earned, stars 0
    // and 1 are gold.
    const Color ink = star < earned ? Hex("b58a36") : palette.lineColor;
    Element(ui.Graphic(row, "Star", VuskShape::Star, ink)).SetWidth(24).SetHeight(24);
  }
  CentredLine(content, fmt::format("{} · ориентир {}", MovesLabel(moves), par), 14, palette.muted, 24);
}

void VictorySheet::BuildReward(const Ref<Node>& content, const Win& win) {
  const Ref<Node> panel = ui.Panel(content, "Reward", win.perfect ? Hex("443b2a") : palette.goalSoft, 10, 10, 0);
  CentredLine(panel, win.reward, 14, win.perfect ? palette.accent : palette.goalColor);
}

void VictorySheet::BuildStageFooter(const Ref<Node>& content) {
  // Kept so that the text can be changed through CountdownText() while the sheet is open.
  countdownText = CentredLine(content, "Следующий этап…", 14, palette.muted, 24);
  ui.TextButton(content, "Посмотреть поле", [this] { sheets.CloseOverlay(); }, palette.surface, palette.textColor);
}

void VictorySheet::BuildWaysOn(const Ref<Node>& content, const Win& win) {
  // The callbacks capture only `this`: win is a reference that may be gone by the time a button is
  // tapped.
  const auto goOn = [this] { app.Navigation().ContinueAfterWin(); };
  ui.TextButton(content, ContinueCaption(win, !app.dailyDate.empty()), goOn, palette.surface, palette.textColor);
  ui.TextButton(content, "На главную", [this] { app.Navigation().ShowHome(); }, palette.textColor, palette.boardColor);
  // Repeating is offered only when there is something to improve: 7 moves against a par of 5 show
  // the button, 5 against 5 do not. An empty moves compares less than any par, so it shows none
  // either.
  if (win.kind == VictoryKind::Solo && win.moves > win.par) {
    const auto repeat = [this] {
      app.gameVisible = true;
      app.Play().ResetPuzzle();
    };
    ui.TextButton(content, "Повторить", repeat, palette.textColor, palette.goalSoft);
  }
}

}  // namespace Vusk::UI
