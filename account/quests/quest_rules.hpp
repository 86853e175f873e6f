// What the game accepts from the server as daily quests and as the receipt of a reward.
#pragma once

#include <string_view>

#include "account/wire/quests.hpp"

namespace Vusk::Networking {

bool ValidQuestId(std::string_view id);
bool ValidQuests(const Core::DailyQuestSnapshot& value);
bool ValidQuestClaimReceipt(const QuestClaimReceipt& receipt, std::string_view expectedDate,
                            std::string_view expectedId);

}  // namespace Vusk::Networking
