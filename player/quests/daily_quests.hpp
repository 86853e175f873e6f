// The daily quests: their sheet, their home shortcut and what counts towards them.
#pragma once

#include "app/controller.hpp"

namespace Vusk::Core {
struct Level;
}

namespace Vusk::Networking {
struct RoomSnapshot;
}

namespace Vusk::UI {

class DailyQuests : public Controller {
 public:
  using Controller::Controller;

  void InitializeDailyQuests();
  void DestroyDailyQuests();
  void UpdateDailyQuests();
  void OpenDailyQuests();

  void BuildHomeQuestIndicator(const Ref<Button>& button, const Ref<Node>& slot);
  void RefreshHomeQuestBadge();
  /// Adds the home screen's line with the number of players online.
  void BuildOnlinePresence(const Ref<Node>& parent);

  /// Brings the save's quest progress to the present day.
  void NormalizeLocalQuests();
  /// Counts a campaign result of the local path; the caller saves.
  void RecordLocalDailyCampaign(const Core::Level& level, int moves, bool clean, int previousBestStars);
  void RecordDailyHumanRace(const Networking::RoomSnapshot& snapshot);

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
