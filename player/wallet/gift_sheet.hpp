// The daily login gift.
#pragma once

#include <string>

#include "app/controller.hpp"

namespace Vusk::Core {
struct DailyReward;
}

namespace Vusk::UI {

// Keeps no copy of the wallet: each opening reads it again, which is why a rebuild is enough to
// show a change.
class GiftSheet : public Controller {
 public:
  using Controller::Controller;

  // Used both to open the sheet and to find it for a rebuild in PlayerWallet::RefreshEconomyUi.
  static constexpr const char* Kind = "daily-rewards";

  void OpenDailyRewards();
  /// A receipt that leads back to this sheet.
  void ShowReceipt(const std::string& title, int coins, int hints, const std::string& detail);

 private:
  friend class QA::Inspector;

  void BuildDayTiles(const Ref<Node>& content);
  void BuildClaimButton(const Ref<Node>& content);
  void BuildNotes(const Ref<Node>& content);

  void ClaimReward();
  void ClaimLocalReward();
  void OnCloudClaim(bool success, const std::string& message);
  void ShowGift(Core::DailyReward gift, const std::string& detail);
};

}  // namespace Vusk::UI
