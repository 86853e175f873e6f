// Where the effects of a replayed round are drawn, and how long they live.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/controller.hpp"
#include "platform/scene/geometry.hpp"

namespace Vusk::UI {

class CupArena;
class CupReplay;

struct CupEffect {
  float seconds = 0;
  /// Whether it also has a still form, for reduced motion.
  bool allowStatic = false;
  /// Destroyed when the effect ends.
  std::vector<Ref<Node>> nodes;
  /// Called every frame with the effect's age in seconds.
  std::function<void(float)> pose;
};

class CupEffectStage : public Controller {
 public:
  CupEffectStage(VuskApp& owner, const CupReplay& roundReplay, const CupArena& battleArena)
      : Controller(owner), replay(roundReplay), arena(battleArena) {}

  /// Runs the effect until its time is over, or its round or its screen has gone. Only during a replay.
  void Play(CupEffect effect);

  /// The two layers over the screen, made on first use. Captions stay in front.
  Ref<Node> CupFxLayer();
  Ref<Node> CupCaptionLayer();

 private:
  Routine Run(CupEffect effect, Ref<Node> floor, std::string roundId);
  [[nodiscard]] bool CupEffectAlive(const Ref<Node>& floor, const std::string& roundId, bool allowStatic) const;
  [[nodiscard]] Ref<Node> BuildLayer(const char* name) const;

  const CupReplay& replay;
  const CupArena& arena;
  Ref<Node> cupEffectLayer;
  Ref<Node> cupCaptionLayer;
};

/// The centre of a node as a position in a layer.
Vec2 PointIn(const Ref<Node>& layer, const Ref<Node>& node);

}  // namespace Vusk::UI
