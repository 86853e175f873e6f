/*
 * Builds one quest's card from strips placed at fixed distances below its top edge: heading, state
 * and count, progress bar, rewards. The claimed and complete flags choose its wording and colours.
 * A claimable quest can be claimed through the whole card or through a separate button, and the
 * caller receives both to switch them together.
 */
#include "player/quests/quest_card.hpp"

#include <fmt/format.h>

#include "player/quests/quest_view.hpp"
#include "player/wallet/economy_art.hpp"
#include "ui/placement.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {
namespace {

using Quest = Core::DailyQuestItem;

constexpr float Inset = 12;

std::string CompactQuestTitle(const Quest& quest) {
  return quest.id == Core::QuestId::PerfectStreak ? "Три точных решения" : NeutralServerText(quest.title);
}

// Three quests have a fixed wording here, chosen by id; the rest show the description they came
// with, passed through NeutralServerText.
std::string CompactQuestDescription(const Quest& quest) {
  if (quest.id == Core::QuestId::CampaignStars) {
    return "Улучши результаты кампании на 15 новых звёзд.";
  }
  if (quest.id == Core::QuestId::HumanRace) {
    return "Завершите все 12 полей гонки с живым игроком.";
  }
  if (quest.id == Core::QuestId::PerfectStreak) {
    return "Разные уровни подряд · за ориентир · без помощи и отмены.";
  }
  return NeutralServerText(quest.description);
}

Color StateColor(const Palette& palette, const Quest& quest, Color inProgress) {
  // Claimed is tested first, because a claimed quest may be complete as well and must not look as
  // if its reward were still waiting.
  return quest.claimed ? palette.goalColor : quest.complete ? palette.accent : inProgress;
}

/// Lays the node across the card, `top` below its top edge.
Node& Strip(const Ref<Node>& node, const char* name, float top, float height, float rightInset = Inset) {
  return InsetSides(TopLabel(node, top, height), Inset, rightInset).SetName(name);
}

void BuildHeading(const Factory& ui, const Ref<Node>& card, const Quest& quest, Action showRules) {
  const Palette& palette = ui.palette;
  const Ref<TextLabel> title = ui.Label(card, CompactQuestTitle(quest), 16, palette.textColor);
  // The right inset of 45 leaves room for the rules button, 44 wide, in the corner. A long title
  // may shrink from 16 to 13 before it is cut off.
  Strip(title->SetBold().SetBestFit(13, 16).SetTruncate(), "QuestTitle", 9, 24, 45);

  const Ref<Node> rules = ui.TextButton(card, "?", std::move(showRules), palette.muted, Color::Clear, 44);
  Pin(rules, Anchor::TopRight, {44, 44}, {-22, -22}).SetName("QuestRules");
  // The disc is added after the caption, so it is sent back to keep the question mark visible. It
  // measures 28, while the button around it keeps its 44.
  ui.Graphic(rules, "QuestInfoDisc", VuskShape::Circle, palette.surface, 28)->GetNode().SendToBack();

  const Ref<TextLabel> description = ui.Label(card, CompactQuestDescription(quest), 12, palette.muted);
  Strip(description->SetLineSpacing(0.95F).SetTruncate(), "QuestDescription", 35, 32);
}

void BuildProgress(const Factory& ui, const Ref<Node>& card, const Quest& quest) {
  const Palette& palette = ui.palette;
  const Color ink = StateColor(palette, quest, palette.muted);
  const char* state = quest.claimed ? "Получено ✓" : quest.complete ? "Выполнено · забери награду" : "В процессе";
  // State and count share the strip at 68; the wider right inset keeps the state's text off the
  // count.
  Strip(ui.Label(card, state, 11, ink)->SetBold(), "QuestState", 68, 18, 54);
  // Progress beyond the goal is capped: 17 of 15 reads "15 / 15".
  const std::string count = fmt::format("{} / {}", std::min(quest.progress, quest.target), quest.target);
  Strip(ui.Label(card, count, 11, ink)->SetAlign(Align::MiddleRight), "QuestProgressValue", 68, 18);

  const Ref<Node> bar = Strip(ui.Rect(card, ""), "QuestProgress", 89, 4);
  Stretch(ui.Graphic(bar, "Track", VuskShape::Rounded, palette.lineColor)->SetRadius(2));
  // A target of zero is treated as 1 to avoid dividing by zero. Progress of 6 out of 15 gives 0.4,
  // and the clamp keeps an overshoot within the track.
  const float share = Clamp01(static_cast<float>(quest.progress) / static_cast<float>(std::max(1, quest.target)));
  // The share becomes the fill's right anchor, so the bar keeps its proportion at whatever width
  // the card has.
  Stretch(
      ui.Graphic(bar, "Fill", VuskShape::Rounded, quest.complete ? palette.goalColor : palette.accent)->SetRadius(2))
      .SetAnchors({0, 0}, {share, 1});
}

void CompactQuestReward(const Factory& ui, const Ref<Node>& row, const char* name, const char* art, int amount,
                        Color ink) {
  if (amount <= 0) {
    return;
  }
  // The widths add up: a text of 21, a gap of 3 and an icon of 24 make 48 for "+5"; with two
  // digits the text takes 34 and the entry 61.
  const bool oneDigit = amount < 10;
  const Ref<Node> entry = Width(ui.Row(row, name, 26, 3), oneDigit ? 48 : 61);
  Width(ui.Label(entry, fmt::format("+{}", amount), 15, ink, 26)->SetBold().SetWrap(false), oneDigit ? 21 : 34);
  RowIcon(ui, entry, "RewardIcon", art, 24);
}

}  // namespace

std::vector<Ref<Button>> BuildDailyQuestCard(const Factory& ui, const Ref<Node>& parent, const Quest& quest,
                                             const QuestCardActions& actions) {
  const Palette& palette = ui.palette;
  const bool claimable = IsClaimable(quest);
  const Ref<Node> card = Height(
      ui.Graphic(parent, "Quest " + quest.id, VuskShape::Rounded, claimable ? palette.goalSoft : palette.boardColor),
      128);
  const Ref<Button> wholeCard = card->Add<Button>(actions.claim);
  // With no tints, switching the button on or off does not recolour the card, whose colour already
  // tells whether it is claimable.
  wholeCard->tints = Tints::None();
  wholeCard->SetInteractable(claimable);
  const Ref<VuskGraphic> frame =
      ui.Graphic(card, "QuestFrame", VuskShape::Rounded, StateColor(palette, quest, Hex("47616B")));
  Stretch(frame->SetContour().SetStroke(claimable ? 1.6F : 1), 1);

  BuildHeading(ui, card, quest, actions.showRules);
  BuildProgress(ui, card, quest);

  const Ref<Node> rewards = Strip(ui.Row(card, "", 28, 7), "QuestRewards", 98, 26);
  BuildCompactQuestRewards(ui, rewards, quest.reward);
  // The flexible space pushes the check mark or the claim button to the right end of the row.
  Flex(ui.Rect(rewards, "RewardSpace"));
  if (quest.claimed) {
    Element(ui.Graphic(rewards, "RewardClaimed", VuskShape::Check, palette.goalColor)).SetWidth(20).SetHeight(20);
  }
  // The card's own button is held back too. The caller enables the buttons it is given, which
  // would make a card with nothing to claim respond to taps.
  if (!claimable) {
    return {};
  }
  const Ref<Button> claim = ui.TextButton(rewards, "Забрать", actions.claim, palette.surface, palette.accent, 92);
  Height(claim, 28).SetName("QuestClaim");
  return {wholeCard, claim};
}

void BuildCompactQuestRewards(const Factory& ui, const Ref<Node>& row, Core::QuestReward reward) {
  CompactQuestReward(ui, row, "RewardCoins", CoinArt, reward.coins, ui.palette.accent);
  CompactQuestReward(ui, row, "RewardHints", HintArt, reward.hints, ui.palette.goalColor);
}

}  // namespace Vusk::UI
