// The life of the visible screen between moves, and the burst that greets a chip arriving on its goal.
#pragma once

#include <list>
#include <optional>
#include <string>

#include "app/controller.hpp"
#include "core/policies/ring_arrival_tracker.hpp"

namespace Vusk::UI {

class BoardPresentation : public Controller {
 public:
  using Controller::Controller;

  /// The first step of every frame.
  void UpdatePresentation();

  /// Once for each `app.run`, takes the chips that are on their goals as already there.
  void RememberArrivals();
  /// Starts a burst for each chip that has come to its goal since the last call.
  void EmitArrivalEffects();
  /// Plays the ring cosmetic's burst on the chip's cell.
  Routine ArrivalEffect(Core::Chip chip, std::string effect);
  /// Keeps the bursts just above the screen and on their cells, and hides them during a pause.
  void UpdateArrivalLayer();

 private:
  /// One running burst.
  struct ArrivalAnchor {
    Ref<Node> host;
    Core::Point cell;
    /// The run and the cell's side when it began.
    int run = 0;
    float cellSide = 0;
  };

  void CreateArrivalLayer();
  void Place(const ArrivalAnchor& anchor) const;

  Core::RingArrivalTracker goalArrivals;
  std::optional<int> arrivalRun;
  Ref<Node> arrivalLayer;
  std::list<ArrivalAnchor> arrivalAnchors;
};

}  // namespace Vusk::UI
