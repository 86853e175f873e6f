// The daily quests: their sheet, their home shortcut and what counts towards them.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "app/controller.hpp"
#include "base/event.hpp"
#include "player/quests/quest_feed.hpp"
#include "player/quests/quest_sheet.hpp"
#include "player/quests/quest_shortcut.hpp"
#include "player/rewards/quest_reward_flights.hpp"

namespace Vusk::Core {
struct Level;
}

namespace Vusk::Networking {
struct RoomSnapshot;
}

namespace Vusk::UI {

/// Every operation first makes sure that what is presented belongs to the save or account now in use.
class DailyQuests : public Controller {
 public:
  using Controller::Controller;

  void InitializeDailyQuests();
  void DestroyDailyQuests();
  void UpdateDailyQuests();
  void OpenDailyQuests();
  /// Fetches the account's quests, or puts that off a little while the client is busy.
  void RefreshDailyQuests();
  [[nodiscard]] int ClaimableDailyQuestCount();

  void ClaimDailyQuest(const Core::DailyQuestItem& item);
  void RetryDailyQuestClaim();

  void BuildHomeQuestIndicator(const Ref<Button>& button, const Ref<Node>& slot);
  void RefreshHomeQuestBadge();
  /// Adds the home screen's line with the number of players online.
  void BuildOnlinePresence(const Ref<Node>& parent);

  /// Brings the save's quest progress to the present day.
  void NormalizeLocalQuests() { feed.NormalizeLocalQuests(); }
  /// Counts a campaign result of the local path; the caller saves.
  void RecordLocalDailyCampaign(const Core::Level& level, int moves, bool clean, int previousBestStars);
  /// Counts a race that both players ran to its end; ignores any other room.
  void RecordDailyHumanRace(const Networking::RoomSnapshot& snapshot);

 private:
  friend class QA::Inspector;

  void EnsureDailyQuestContext();
  void ResetDailyQuestPresentation();
  void UpdateOnlinePresence();
  void ReopenSheet();

  void ClaimLocalQuest(const Core::DailyQuestItem& item);
  [[nodiscard]] Networking::Completion ClaimCompletion();
  void OnDailyQuestClaimed(bool success, const std::string& message);
  void PresentDailyQuestReward(const std::string& date, const std::string& id, Core::QuestReward reward,
                               const std::string& title);

  QuestFeed feed{app};
  QuestSheet sheet{app, feed};
  QuestShortcut shortcut{app};
  QuestRewardFlights flights{app};

  /// Source, date and quest of every reward shown so far: a repeated reply shows none of them again.
  std::set<std::string> presentedQuestRewards;
  double nextQuestBadgeUpdate = 0;
  Ref<TextLabel> onlinePresenceText;
  std::vector<Subscription> subscriptions;
};

}  // namespace Vusk::UI
