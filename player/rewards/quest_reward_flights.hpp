// The coins and hints that fly from a quest's receipt to the balances, one reward after another.
#pragma once

#include <deque>
#include <vector>

#include "app/controller.hpp"
#include "platform/scene/geometry.hpp"

namespace Vusk::UI {

class QuestRewardFlights : public Controller {
 public:
  using Controller::Controller;

  /// The icons start at the prizes of the receipt that is open now.
  void AnimateDailyQuestReward(int coins, int hints);
  /// Drops the flight on show and all that wait.
  void CancelQuestRewardFlights();
  [[nodiscard]] Vec2 QuestRewardTarget(bool hints) const;

 private:
  struct QuestRewardFlight {
    int coins = 0;
    int hints = 0;
    Vec2 coinStart;
    Vec2 hintStart;
  };

  struct Icon {
    Ref<Node> node;
    Vec2 start;
    bool hint = false;
    /// Its place among the icons of the flight.
    float order = 0;
  };

  [[nodiscard]] Vec2 QuestRewardOrigin(bool hints) const;
  Routine AnimateQuestRewardFlights();
  Routine Fly(QuestRewardFlight flight);
  std::vector<Icon> BuildIcons(const QuestRewardFlight& flight);
  void Pose(const Icon& icon, float elapsed) const;
  void RemoveLayer();

  std::deque<QuestRewardFlight> questRewardFlights;
  RoutineHandle questRewardFlightRoutine;
  Ref<Node> questRewardFlightLayer;
};

}  // namespace Vusk::UI
