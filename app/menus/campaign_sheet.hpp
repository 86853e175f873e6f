// The pages of campaign levels.
#pragma once

#include "app/controller.hpp"

namespace Vusk::UI {

class CampaignSheet : public Controller {
 public:
  using Controller::Controller;

  /// Opens the page that holds the campaign frontier.
  void OpenCampaign();

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
