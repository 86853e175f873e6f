// Hints on a solo board: offering one, searching for it off the main thread, and showing it.
#pragma once

#include <string>

#include "app/controller.hpp"

namespace Vusk::UI {

inline constexpr const char* HintShownMessage = "Нажми на фишку с белой рамкой и стрелкой.";
inline constexpr const char* HintRepeatedMessage = "Та же подсказка — без дополнительного расхода.";

class SoloHints : public Controller {
 public:
  using Controller::Controller;

  /// Opens the choice of how to pay for a hint; spends nothing.
  void RequestHint();
  /// Pays for a hint from the wallet in use and shows it.
  void UseHintConfirmed();

  /// Makes the chip the board's hint and remembers it in `hintCache` under the scope. The caller redraws.
  void MarkHint(const std::string& scope, int chipId);

 private:
  [[nodiscard]] bool CanHint() const;
  Routine FindHint();
  void ShowLocalHint(int chipId, const char* message);
};

}  // namespace Vusk::UI
