// One quest on the quest sheet: its goal, its progress and its reward.
#pragma once

#include "core/economy/daily_quest_records.hpp"
#include "ui/factory.hpp"

namespace Vusk::UI {

struct QuestCardActions {
  Action claim;
  Action showRules;
};

/// Returns the buttons that claim the reward, for the caller to enable and disable; none unless it is claimable.
std::vector<Ref<Button>> BuildDailyQuestCard(const Factory& ui, const Ref<Node>& parent,
                                             const Core::DailyQuestItem& quest, const QuestCardActions& actions);
/// Adds the amounts with their small pictures to a row.
void BuildCompactQuestRewards(const Factory& ui, const Ref<Node>& row, Core::QuestReward reward);

}  // namespace Vusk::UI
