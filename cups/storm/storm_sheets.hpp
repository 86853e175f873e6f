// The storm's sheets: its rules, the day's results, and the question before a run is given up.
#pragma once

#include <optional>
#include <string>

#include "app/controller.hpp"
#include "cups/storm/storm_state.hpp"

namespace Vusk::UI {

class StormSheets : public Controller {
 public:
  StormSheets(VuskApp& owner, const StormState& state) : Controller(owner), run(state) {}

  void OpenStormRules();
  void BuildLeaderboardButton(const Ref<Node>& parent);
  /// Adds nothing unless a run is under way.
  void BuildAbandonButton(const Ref<Node>& parent);

 private:
  void OpenStormLeaderboard();
  void ShowLeaderboard(const std::optional<Networking::StormLeaderboard>& board, const std::string& error);
  void ConfirmAbandonStorm();

  const StormState& run;
};

}  // namespace Vusk::UI
