// The week's expedition: its card, its sheet and its levels played alone.
#pragma once

#include <optional>
#include <string>

#include "account/wire/weekly_event.hpp"
#include "app/controller.hpp"
#include "rooms/weekly/weekly_stamps.hpp"

namespace Vusk::UI {

class WeeklyExpedition : public Controller {
 public:
  using Controller::Controller;

  /// Accepts the week, or reports it as unusable and keeps the previous one.
  void OnWeeklyEvent(const Networking::WeeklyEvent& data);
  /// Asks for the week when there is none, or when it has ended.
  void OpenWeekly();
  void BuildWeeklyCard(const Ref<Node>& parent);

  /// Plays the level with that number, 1 to 10, alone.
  void LoadWeekly(int localIndex);
  /// Records the weekly level just solved and presents the victory.
  void CompleteWeekly();
  void ContinueWeekly();

 private:
  friend class QA::Inspector;

  static constexpr const char* LoadingSheet = "weekly-loading";
  static constexpr const char* TasksSheet = "weekly";

  [[nodiscard]] bool HasCurrentWeek() const;
  Routine RefreshWeeklyCard();
  void StartTeamRoom();
  [[nodiscard]] std::string SoloReward(bool tokenEarned) const;

  /// Shows the week as it is known, without asking for it.
  void ShowWeek();
  void ShowLoadingSheet();
  void ShowTasksSheet();
  void BuildTaskTile(const Ref<Node>& row, const Core::Level& level);
  void BuildTokenLine(const Ref<Node>& content) const;
  [[nodiscard]] std::string ProgressLine() const;
  [[nodiscard]] Stamp StampOf(const Core::Level& level) const;
  /// The first unsolved level, else the first that can be improved, else the first.
  [[nodiscard]] int NextTask() const;

  /// The last week that was accepted.
  std::optional<Networking::WeeklyEvent> weekly;
};

}  // namespace Vusk::UI
