// The badge and the status line of the home screen's quest button.
#pragma once

#include "app/controller.hpp"
#include "player/quests/quest_view.hpp"

namespace Vusk::UI {

class QuestShortcut : public Controller {
 public:
  using Controller::Controller;

  void Build(const Ref<Button>& button, const Ref<Node>& slot);
  /// Does nothing while the home screen is not shown.
  void Show(const QuestView& view);

 private:
  friend class QA::Inspector;

  Ref<Button> homeQuestButton;
  Ref<Node> homeQuestBadge;
  Ref<TextLabel> homeQuestCount;
  Ref<TextLabel> homeQuestStatus;
};

}  // namespace Vusk::UI
