// Today's quests as the screens show them.
#pragma once

#include <algorithm>
#include <optional>

#include "core/economy/daily_quest_records.hpp"

namespace Vusk::UI {

/// Nothing while an account's quests for today have not come from the server.
using QuestView = std::optional<Core::DailyQuestSnapshot>;

inline bool IsClaimable(const Core::DailyQuestItem& quest) {
  return quest.complete && !quest.claimed;
}

inline int CountClaimableQuests(const QuestView& view) {
  return view ? static_cast<int>(std::ranges::count_if(view->items, IsClaimable)) : 0;
}

inline bool AllClaimed(const Core::DailyQuestSnapshot& quests) {
  return std::ranges::all_of(quests.items, &Core::DailyQuestItem::claimed);
}

}  // namespace Vusk::UI
