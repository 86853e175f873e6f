/*
 * Dresses a button that is built elsewhere with a badge and a status line, then redraws both from
 * a snapshot of today's quests. Build has to come first: Show writes through the nodes that Build
 * stores, and tests just the button before it does.
 */
#include "player/quests/quest_shortcut.hpp"

#include "ui/toolkit.hpp"

namespace Vusk::UI {
namespace {

// The absent view is settled first because AllClaimed needs a snapshot to read. A snapshot without
// items passes AllClaimed, so it shows as fully received.
const char* StatusOf(const QuestView& view) {
  if (!view) {
    return "Проверяем…";
  }
  if (CountClaimableQuests(view) > 0) {
    return "Забрать награду";
  }
  return AllClaimed(*view) ? "Всё получено ✓" : "На сегодня";
}

}  // namespace

void QuestShortcut::Build(const Ref<Button>& button, const Ref<Node>& slot) {
  homeQuestButton = button;
  homeQuestBadge = ui.Graphic(button, "ClaimableQuestBadge", VuskShape::Circle, palette.accent);
  Pin(homeQuestBadge, Anchor::TopRight, {20, 20}, {-4, -4});
  homeQuestCount = ui.Label(homeQuestBadge, "", 11, palette.surface)->SetBold().SetAlign(Align::MiddleCentre);
  Centre(homeQuestCount, 20, 20);
  homeQuestStatus = ui.Label(slot, "", 10, palette.muted)->SetAlign(Align::MiddleCentre).SetWrap(false);
  Centre(homeQuestStatus, 104, 18, {0, -35}).SetName("QuestShortcutStatus");
}

void QuestShortcut::Show(const QuestView& view) {
  if (!homeQuestButton) {
    return;
  }
  const int claimable = CountClaimableQuests(view);
  const bool lit = claimable > 0;
  homeQuestBadge->SetActive(lit);
  // At zero the text is still written, but the badge around it is hidden.
  homeQuestCount->SetText(std::to_string(claimable));
  homeQuestStatus->SetText(StatusOf(view)).SetColor(lit ? palette.accent : palette.muted);
  BackgroundOf(homeQuestButton)->SetColor(lit ? palette.goalSoft : palette.surface);
  CaptionOf(homeQuestButton)->SetColor(lit ? palette.accent : palette.textColor);
}

}  // namespace Vusk::UI
