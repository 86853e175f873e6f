// The choice of a ranked game and the confirmation of its stake.
#pragma once

#include <string>

#include "app/controller.hpp"

namespace Vusk::UI {

class RankedSheets : public Controller {
 public:
  using Controller::Controller;

  void OpenRankedModes();
  /// The choice between a room of one's own and the common queue.
  void OpenRankedConnection(const std::string& duelType);
  void CreateRankedRoom(const std::string& duelType);
  /// Asks for the stake; `join` runs once if the player agrees.
  void ConfirmRankedEntry(const std::string& title, Action join);
  /// Clears the screen for the room that a paid entry is about to bring.
  void PrepareRankedRace();
  /// Adds the notice of an unfinished paid entry, if there is one.
  void BuildPendingRankedEntry(const Ref<Node>& parent);

 private:
  friend class QA::Inspector;

  void BuildRankedModes();
  void BuildStake(const Ref<Node>& content);
  void AcceptStake(const std::string& owner, Action join);
  void DeclineStake();
  void PrepareRankedRoom(const std::string& duelType);
};

}  // namespace Vusk::UI
