// A cold eye from which lightning forks, inside three waves and a circle of crystals.
#pragma once

#include <vector>

#include "app/effects/burst.hpp"

namespace Vusk::UI {

class CelestialLightningGraphic;

class StormBurst final : public Burst {
 public:
  explicit StormBurst(const BurstStage& stage);

  [[nodiscard]] float Duration() const override;
  void Show(float elapsed) const override;

 private:
  void ShowWaves(float elapsed) const;
  void ShowCrystals(float elapsed, float progress) const;

  float cell;
  Ref<VuskGraphic> halo;
  Ref<VuskGraphic> eye;
  Ref<VuskGraphic> crown;
  std::vector<Ref<VuskGraphic>> waves;
  Ref<CelestialLightningGraphic> lightning;
  std::vector<Ref<VuskGraphic>> crystals;
};

}  // namespace Vusk::UI
