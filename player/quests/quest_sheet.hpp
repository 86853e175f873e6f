// The sheet of today's quests, and the one that explains a quest's rules.
#pragma once

#include <string>
#include <vector>

#include "app/controller.hpp"
#include "player/quests/quest_view.hpp"

namespace Vusk::UI {

class QuestFeed;

class QuestSheet : public Controller {
 public:
  static constexpr const char* Kind = "daily-quests";

  QuestSheet(VuskApp& owner, QuestFeed& quests) : Controller(owner), feed(quests) {}

  void Open();
  [[nodiscard]] bool IsOpen() const;
  [[nodiscard]] bool ShowsCards() const { return static_cast<bool>(questResetText); }
  /// Whether the open sheet shows a day that is over, or the quests of a save or account that has been left.
  [[nodiscard]] bool IsOutdated() const;
  /// The frame step of the open sheet.
  void Update();

 private:
  void BuildStatus(const Ref<Node>& content, const QuestView& view);
  void BuildCards(const Ref<Node>& content, const Core::DailyQuestSnapshot& quests);
  void OpenDailyQuestDetails(const Core::DailyQuestItem& quest);
  [[nodiscard]] std::string WaitingText() const;
  [[nodiscard]] const char* RetryCaption() const;
  /// The client turns busy and free again for reasons that do not rebuild the sheet.
  void RefreshButtons();

  QuestFeed& feed;
  int displayedEpoch = 0;
  /// "" while no cards are shown.
  std::string displayedQuestDate;
  Ref<TextLabel> questResetText;
  std::vector<Ref<Button>> claimButtons;
  Ref<Button> retryButton;
};

}  // namespace Vusk::UI
