// The daily login gift.
#pragma once

#include "app/controller.hpp"

namespace Vusk::UI {

class GiftSheet : public Controller {
 public:
  using Controller::Controller;

  void OpenDailyRewards();

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
