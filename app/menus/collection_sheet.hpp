// The collection sheet with its two faces: expedition albums and medals.
#pragma once

#include "app/controller.hpp"

namespace Vusk::UI {

class CollectionSheet : public Controller {
 public:
  using Controller::Controller;

  void OpenAlbums();
  void OpenMedals();

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
