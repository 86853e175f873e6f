// The sheet of a search for an opponent. A search lives only while it is open.
#pragma once

#include <string>

#include "app/controller.hpp"
#include "rooms/client/queue/queue_rules.hpp"

namespace Vusk::UI {

class MatchmakingSheet : public Controller {
 public:
  static constexpr const char* SearchingText = "Ищем второго игрока…";

  using Controller::Controller;

  /// The free race, unless another search or its cancellation is still under way.
  void OpenQuickRace();
  void OpenRankedQueue(const std::string& duelType);
  void ShowMatchmakingSearch(const std::string& duelType, bool ranked);
  /// Dropped unless the sheet is open.
  void OnMatchmakingStatus(const std::string& message, bool searching);
  /// Cancels the search when the sheet that is about to close is this one.
  void CloseMatchmakingIfSearching();
  [[nodiscard]] bool IsOpen() const;

 private:
  friend class QA::Inspector;

  void BuildDescription(const Ref<Node>& content);
  [[nodiscard]] const char* OpeningStatus() const;
  [[nodiscard]] const char* StartCaption() const;
  void PressStart();

  Ref<TextLabel> matchmakingStatusText;
  Ref<Button> matchmakingStartButton;
  /// What the sheet was last opened for.
  Networking::QueueKind kind;
};

}  // namespace Vusk::UI
