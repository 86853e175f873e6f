// The two animated chip looks, solar and void: a glow, rings and orbiting lights around a pulsing face.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/graphics/vusk_graphic.hpp"

namespace Vusk::UI {

/// Sits on the root of a chip view.
class EpicChipVisual final : public Behaviour {
 public:
  EpicChipVisual(Ref<VuskGraphic> chipFace, float diameter, std::function<bool()> motionIsReduced)
      : face(std::move(chipFace)), side(diameter), reducedMotion(std::move(motionIsReduced)) {}

  /// Any cosmetic but the two epic ones leaves the chip undecorated.
  void SetStyle(const std::string& id);

 private:
  bool IsSolar() const;
  void CreateHost();
  void BuildSolar();
  void BuildVoid();
  Ref<VuskGraphic> Art(const char* title, VuskShape shape, Color tint, Vec2 sizeInSides);

  void LateUpdate(const FrameTime& time) override;
  void AnimateSolar(double seconds, float wave);
  void AnimateVoid(double seconds, float wave);
  void AnimateOrbit(double seconds, bool animated);

  Ref<VuskGraphic> face;
  float side;
  std::function<bool()> reducedMotion;
  std::string style;
  Ref<Node> host;
  Ref<VuskGraphic> corona;
  std::vector<Ref<VuskGraphic>> rings;
  std::vector<Ref<VuskGraphic>> lights;
  std::vector<Ref<VuskGraphic>> satellites;
};

}  // namespace Vusk::UI
