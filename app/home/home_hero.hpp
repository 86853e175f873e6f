// The middle of the home screen: the pulsing play circle with what it leads to.
#pragma once

#include "app/controller.hpp"

namespace Vusk::UI {

class VuskPressFeedback;

class HomeHero : public Controller {
 public:
  using Controller::Controller;

  /// Reserves the hero's room in the shell's column.
  void Reserve();
  /// Fills it, once the shell has been laid out.
  void Draw();
  void Pulse();

 private:
  friend class QA::Inspector;

  void DrawTopLine();
  void DrawAura(float diameter);
  void DrawPlayCircle(float diameter);
  void DrawResults(float diameter);

  Ref<Node> homeHero;
  Ref<VuskGraphic> homeGlow;
  Ref<VuskGraphic> homeOrbit;
  Ref<Node> homePlayPulse;
  Ref<VuskPressFeedback> homePulseFeedback;
};

}  // namespace Vusk::UI
