// The player's statistics and match history.
#pragma once

#include <string>

#include "app/controller.hpp"
#include "player/social/profile_statistics.hpp"

namespace Vusk::UI {

class ProfileSheet : public Controller {
 public:
  using Controller::Controller;

  static constexpr const char* Kind = "profile-stats";

  /// A guest gets the account sheet instead.
  void OpenPlayerProfile();
  void OnPlayerProfileChanged();

 private:
  friend class QA::Inspector;

  static constexpr const char* AllModes = "all";

  void BuildPlayerProfile();
  void BuildStatistics(const Ref<Node>& content);
  void BuildFilters(const Ref<Node>& content);
  void BuildHistory(const Ref<Node>& content);
  void Reload();
  [[nodiscard]] bool Loading() const;

  ProfileStatistics statistics{app};
  /// The history's filter, as the server names it.
  std::string profileHistoryMode = AllModes;
};

}  // namespace Vusk::UI
