/*
 * Holds the checks that a reward's receipt, home badge and icon flight must pass, and the steps
 * that claim a reward and photograph the screen. Failures go through Require, which puts one
 * common prefix before the message and throws, so a caller's later steps do not run. The state
 * lives in the app: Badge refreshes it before looking, while Flights looks at the layer as it is
 * and so must be called during a flight.
 */
#include "self-checks/quests/reward_rules.hpp"

#include "account/quests/quest_rules.hpp"
#include "self-checks/harness/check_failed.hpp"
#include "self-checks/harness/native_capture.hpp"
#include "self-checks/inspect/daily_quests.hpp"
#include "self-checks/interface/kit/suite_kit.hpp"

namespace Vusk::QA::QuestRewardValidation {

void Require(bool condition, const std::string& message) {
  Check(condition, "Daily quest rewards: " + message);
}

void ReceiptValidation(const VuskApp& app) {
  using Networking::ValidQuestClaimReceipt;
  const std::string today = GameDay(app);
  Networking::QuestClaimReceipt receipt{
      .claimed = true, .date = today, .questId = "campaign_stars", .reward = {.coins = 30, .hints = 1}};
  Require(ValidQuestClaimReceipt(receipt, today, "campaign_stars"), "real receipt rejected");
  // One argument at a time is wrong here, first the quest and then the date, so each mismatch must
  // be enough for a refusal.
  Require(!ValidQuestClaimReceipt(receipt, today, "perfect_streak") &&
              !ValidQuestClaimReceipt(receipt, "2000-01-01", "campaign_stars"),
          "receipt accepted for wrong date/id");

  receipt.claimed = false;
  Require(!ValidQuestClaimReceipt(receipt, today, "campaign_stars"), "unconfirmed receipt accepted");

  // Confirmed again, so that the negative coins are the only thing left to refuse.
  receipt.claimed = true;
  receipt.reward.coins = -1;
  Require(!ValidQuestClaimReceipt(receipt, today, "campaign_stars"), "negative receipt accepted");
}

void Badge(const VuskApp& app, int expected) {
  // Refreshed and laid out first, so that the check does not read a badge from before the last
  // claim.
  app.Quests().RefreshHomeQuestBadge();
  ForceLayout(app);
  const auto quests = Inspect(app.Quests());
  // The badge must exist even at 0; it is then merely inactive.
  Require(app.Quests().ClaimableDailyQuestCount() == expected && quests.HomeBadge() &&
              quests.HomeBadge()->IsActive() == (expected > 0),
          "home badge has a stale/wrong claim count");
  if (expected > 0) {
    Require(quests.HomeCount()->Text() == std::to_string(expected) && quests.HomeStatus()->Text() == "Забрать награду",
            "available reward lacks count or clear action");
    Require(quests.HomeButton()->IsInteractable(), "reward indicator lost its tap action");
  }
}

void Flights(const VuskApp& app, bool coins, bool hints, int maximum) {
  const Ref<Node> layer = FlightLayer(app);
  const Ref<CanvasGroup> group = layer ? layer->Get<CanvasGroup>() : nullptr;
  Require(group && !group->blocksPointer, "flight layer missing or blocks/changes modal layout");
  // Hidden icons count too: those still waiting for their turn and those that have landed.
  const std::vector<Ref<RawImage>> icons = layer->All<RawImage>(Search::IncludeInactive);
  const auto flies = [&icons](std::string_view prefix) {
    return std::ranges::any_of(
        icons, [prefix](const Ref<RawImage>& icon) { return icon->GetNode().Name().starts_with(prefix); });
  };
  // Compared for equality, so a kind that should not fly fails just like one that is missing.
  Require(Count(icons) <= maximum && flies(FlyingCoin) == coins && flies(FlyingHint) == hints,
          "wrong resource icons or excessive reward objects");
  // This search leaves out hidden icons: at least one must be showing at this moment.
  Require(!layer->All<RawImage>().empty(), "reward icons do not animate");
}

Ref<Node> FlightLayer(const VuskApp& app) {
  return app.safeRoot->Find("QuestRewardFlightLayer");
}

void Claim(const VuskApp& app, const std::string& questId) {
  // The sheet comes first, because the claim button is looked up on it.
  app.Quests().OpenDailyQuests();
  PressButton(app, ClaimButton(app, questId), "Quest " + questId);
}

void Capture(const VuskApp& app, const std::string& destination, const std::string& file) {
  NativeCapture::Capture(app.host, JoinPath(destination, file));
}

}  // namespace Vusk::QA::QuestRewardValidation
