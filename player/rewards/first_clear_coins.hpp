// The banner of a first clear, whose coins then fly to the balance.
#pragma once

#include "app/controller.hpp"
#include "platform/scene/geometry.hpp"

namespace Vusk::UI {

class FirstClearCoins : public Controller {
 public:
  using Controller::Controller;

  /// Coins that come while a banner is on show wait for the next one.
  void Show(int coins);

 private:
  Routine AnimateVictoryCoinReceipts();
  Routine PresentBanner(int amount);
  /// Returns the banner's coin.
  Ref<Node> BuildBanner(const Ref<Node>& layer, int amount);
  /// Where the banner stands in the safe area: clear of the header, the balance and an open sheet.
  [[nodiscard]] Rect BannerPlace() const;
  Routine FlyCoins(Ref<Node> layer, Vec2 start, int count);

  int queuedVictoryCoins = 0;
  RoutineHandle victoryCoinRoutine;
};

}  // namespace Vusk::UI
