// The workshop of cosmetics and hint packs.
#pragma once

#include "app/controller.hpp"

namespace Vusk::UI {

class ShopSheet : public Controller {
 public:
  using Controller::Controller;

  void OpenShop();

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
