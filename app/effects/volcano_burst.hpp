// Embers thrown up in arcs, over flames and smoke.
#pragma once

#include <vector>

#include "app/effects/impact_burst.hpp"
#include "app/effects/ring_particle.hpp"

namespace Vusk::UI {

class VolcanoBurst final : public Burst {
 public:
  explicit VolcanoBurst(const BurstStage& stage);

  [[nodiscard]] float Duration() const override { return impact.Duration(); }
  void Show(float elapsed) const override;

 private:
  void ShowEmbers(float elapsed) const;
  void ShowPlumes(float elapsed) const;

  // Turns the plumes' positions from cells into stage units; the embers pass cells as they are.
  float cell;
  // Its duration is also handed to each ember.
  ImpactBurst impact;
  std::vector<RingParticle> embers;
  // Runs index by index with flames, each pair making one plume.
  std::vector<Ref<VuskGraphic>> smoke;
  std::vector<Ref<VuskGraphic>> flames;
};

}  // namespace Vusk::UI
