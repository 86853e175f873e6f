// All that follows a won solo board: its journals, its record, what it earned, and the moment the sheet appears.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "app/controller.hpp"
#include "app/play/victory_sheet.hpp"

namespace Vusk::Core {
struct SoloRecordResult;
}

namespace Vusk::UI {

class SoloVictory : public Controller {
 public:
  using Controller::Controller;

  void CompleteSolo();
  /// Shows the coins that the server granted for a first clear: with the victory that is about to appear, else at once.
  void ShowCampaignReward(int coins);

 private:
  /// The player's standing before a result, from which the result's news is told.
  struct Standing {
    bool albumEarned = false;
    std::set<std::string> medals;
    int stars = 0;
  };

  [[nodiscard]] Standing CurrentStanding() const;
  Core::SoloRecordResult Record();
  /// No medal is announced for a solution on the cloud path that the server will not verify.
  [[nodiscard]] std::string RewardLine(const Standing& before, bool unverified) const;
  void PresentSoloVictory(Win win, int coins);
  Routine RevealSoloVictory(Win win);
  void Show(const Win& win, int coins);

  /// The run whose victory waits for its ring burst, and the coins that will come with it.
  std::optional<int> pendingVictoryRun;
  int pendingVictoryCoins = 0;
};

}  // namespace Vusk::UI
