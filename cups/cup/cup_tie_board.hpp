// The puzzle that decides a drawn cup match.
#pragma once

#include <string>

#include "app/controller.hpp"

namespace Vusk::UI {

class CupTieBoard : public Controller {
 public:
  using Controller::Controller;

  [[nodiscard]] bool CupTiePlayable() const;
  /// Sends a "puzzleMove" or a "puzzleReset".
  void SendCupTie(const std::string& type, int chipId);

 private:
  friend class QA::Inspector;
};

}  // namespace Vusk::UI
