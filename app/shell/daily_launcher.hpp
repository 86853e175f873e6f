// Opens the daily challenge: picked locally for a guest, handed out by the server in the cloud path.
#pragma once

#include <string>

#include "app/controller.hpp"
#include "core/puzzle/level.hpp"

namespace Vusk::UI {

class DailyLauncher : public Controller {
 public:
  using Controller::Controller;

  /// Asks first when today's challenge has already been solved.
  void ShowDaily();
  void ShowDailyConfirmed();

  [[nodiscard]] bool DailyChallengeCompleted() const;

 private:
  void AskToReplay();
  /// The day and the profile that an answer to the replay question is valid for.
  [[nodiscard]] std::string ReplayContext() const;

  /// False, with the player left where they are, when no challenge can be picked for today.
  bool PlayLocalDaily();
  bool TryReplayCachedDaily();
  void RequestCloudDaily();
  void PlayCloudDaily(const Core::Level& task);
};

}  // namespace Vusk::UI
