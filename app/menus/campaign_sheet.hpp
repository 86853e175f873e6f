// The pages of campaign levels.
#pragma once

#include "app/controller.hpp"

namespace Vusk::UI {

class CampaignSheet : public Controller {
 public:
  using Controller::Controller;

  /// Opens the page that holds the campaign frontier.
  void OpenCampaign();
  /// Pages count from 0.
  void OpenCampaignPage(int page);

 private:
  void BuildTiles(const Ref<Node>& content, int page);
  void BuildPageButtons(const Ref<Node>& content, int page);
};

}  // namespace Vusk::UI
