// Each account's daily quests, by the same rules as a guest's.
#pragma once

#include <string>

#include "account/wire/quests.hpp"
#include "core/economy/daily_quest_records.hpp"
#include "server/storage/account_records.hpp"

namespace Vusk::Server {

class Ledger;
class ServerTime;

class Quests {
 public:
  Quests(Database& database, const ServerTime& serverTime, Ledger& coinLedger)
      : records(database, "quests"), time(serverTime), ledger(coinLedger) {}

  [[nodiscard]] Core::DailyQuestSnapshot View(const std::string& accountId) const;

  void CountCampaignLevel(const std::string& accountId, int levelId, int stars, int previousStars, bool cleanPerfect);
  /// The player acted on a campaign level and left it unsolved.
  void BreakStreak(const std::string& accountId);
  /// Both players of a race have solved all of its fields.
  void CountHumanRace(const std::string& accountId);

  /// Pays a complete quest of today once; after that the receipt says `alreadyClaimed`. Refuses any other claim.
  Networking::QuestClaimReceipt Claim(const std::string& accountId, const std::string& date,
                                      const std::string& questId);

 private:
  [[nodiscard]] Core::LocalDailyQuestProgress Today(const std::string& accountId) const;

  AccountRecords<Core::LocalDailyQuestProgress> records;
  const ServerTime& time;
  Ledger& ledger;
};

}  // namespace Vusk::Server
