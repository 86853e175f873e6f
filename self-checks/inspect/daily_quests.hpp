// What the self-checks see inside the daily quests.
#pragma once

#include "player/quests/daily_quests.hpp"
#include "self-checks/inspect/inspector.hpp"

namespace Vusk::QA {

// Opens the daily quests to the checks, from the home shortcut's controls to the feed's
// confirmation flag. Flights and PresentedRewards return references, so a change made through them
// alters the running object. OnDailyQuestClaimed calls the quests' own handler directly, which
// lets a check deliver a claim result of its choosing.
template <>
struct Inspector::Of<UI::DailyQuests> {
  UI::DailyQuests& quests;

  [[nodiscard]] Ref<Button> HomeButton() const { return quests.shortcut.homeQuestButton; }
  [[nodiscard]] Ref<Node> HomeBadge() const { return quests.shortcut.homeQuestBadge; }
  [[nodiscard]] Ref<TextLabel> HomeCount() const { return quests.shortcut.homeQuestCount; }
  [[nodiscard]] Ref<TextLabel> HomeStatus() const { return quests.shortcut.homeQuestStatus; }
  [[nodiscard]] bool SnapshotConfirmed() const { return quests.feed.questSnapshotConfirmed; }
  [[nodiscard]] UI::QuestRewardFlights& Flights() const { return quests.flights; }
  [[nodiscard]] std::set<std::string>& PresentedRewards() const { return quests.presentedQuestRewards; }
  void OnDailyQuestClaimed(bool success, const std::string& message) const {
    quests.OnDailyQuestClaimed(success, message);
  }
};

}  // namespace Vusk::QA
