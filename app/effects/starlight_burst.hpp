// A rain of twinkling glints that fly outwards and slow down.
#pragma once

#include <vector>

#include "app/effects/impact_burst.hpp"
#include "app/effects/ring_particle.hpp"

namespace Vusk::UI {

class StarlightBurst final : public Burst {
 public:
  explicit StarlightBurst(const BurstStage& stage);

  [[nodiscard]] float Duration() const override { return impact.Duration(); }
  void Show(float elapsed) const override;

 private:
  ImpactBurst impact;
  std::vector<RingParticle> glints;
};

}  // namespace Vusk::UI
