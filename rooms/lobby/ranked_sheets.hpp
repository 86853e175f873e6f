// The choice of a ranked game and the confirmation of its stake.
#pragma once

#include <string>

#include "app/controller.hpp"

namespace Vusk::UI {

class RankedSheets : public Controller {
 public:
  using Controller::Controller;

  void OpenRankedModes();
  /// A ranked game that has not ended is left only from its own lobby, since leaving it costs the game and its stake:
  /// while one is held this shows its lobby instead, says why, and is true.
  bool ReturnToLiveRankedGame();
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
