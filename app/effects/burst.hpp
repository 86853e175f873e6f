// What the bursts of the ring cosmetics have in common.
#pragma once

#include <string>

#include "ui/factory.hpp"

namespace Vusk::UI {

/// Where a burst draws. Its sizes and distances are given in cells of the board.
struct BurstStage {
  const Factory& ui;
  Ref<Node> root;
  float cell = 0;

  Ref<VuskGraphic> Add(std::string name, VuskShape shape, Color tint, Vec2 size) const;
  Ref<VuskGraphic> Add(std::string name, VuskShape shape, Color tint, float side) const {
    return Add(std::move(name), shape, tint, Vec2{side, side});
  }
};

/// Builds its parts once, in drawing order, and afterwards only restyles them. It never destroys them.
class Burst {
 public:
  virtual ~Burst() = default;

  [[nodiscard]] virtual float Duration() const = 0;
  /// The picture that many seconds in; the same time always gives the same one.
  virtual void Show(float elapsed) const = 0;
};

/// Sets the part's opacity, held within 0 to 1, and gives its node for placing.
Node& SetEffectAlpha(const Ref<VuskGraphic>& part, float alpha);

/// Lights up over `attack` seconds while it dies away exponentially.
float Flash(float elapsed, float attack, float decay);
/// From 0 up to 1 and back to 0 as the progress goes from 0 to 1.
float Swell(float progress);
/// Rises smoothly over `attack` seconds and has faded by `end`.
float SmoothEnvelope(float time, float attack, float end);

}  // namespace Vusk::UI
