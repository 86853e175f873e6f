// An account's daily quests and the claim of their rewards.
#pragma once

#include <optional>
#include <string>

#include "account/wire/progression.hpp"
#include "base/fields.hpp"
#include "core/economy/daily_quest_records.hpp"
#include "core/economy/economy_state.hpp"

namespace Vusk::Networking {

struct QuestClaimCommand {
  std::string owner;
  std::string requestId;
  /// The day of the quests that the claim was made from.
  std::string date;
  std::string questId;
  VUSK_FIELDS(owner, requestId, date, questId)
};

struct QuestClaimReceipt {
  bool claimed = false;
  bool alreadyClaimed = false;
  std::string date;
  std::string questId;
  Core::QuestReward reward;
  VUSK_FIELDS(claimed, alreadyClaimed, date, questId, reward)
};

struct QuestEnvelope {
  std::optional<Core::DailyQuestSnapshot> quests;
  std::optional<Core::EconomyState> economy;
  std::optional<AccountProgression> progression;
  std::optional<QuestClaimReceipt> receipt;
  VUSK_FIELDS(quests, economy, progression, receipt)
};

}  // namespace Vusk::Networking
