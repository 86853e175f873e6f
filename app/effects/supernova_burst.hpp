// A turning core that throws out three waves, eight rays and a cloud of shards.
#pragma once

#include <vector>

#include "app/effects/burst.hpp"

namespace Vusk::UI {

class SupernovaBurst final : public Burst {
 public:
  explicit SupernovaBurst(const BurstStage& stage);

  [[nodiscard]] float Duration() const override;
  void Show(float elapsed) const override;

 private:
  struct Shard {
    Ref<VuskGraphic> glow;
    Ref<VuskGraphic> art;
    /// Where it comes to rest.
    Vec2 reach;
    float delay = 0;
    float spin = 0;
  };

  void AddShard(const BurstStage& stage, int index);
  void ShowCore(float elapsed) const;
  void ShowWaves(float elapsed) const;
  void ShowRays(float elapsed) const;
  void ShowShards(float elapsed) const;

  Ref<VuskGraphic> halo;
  Ref<VuskGraphic> core;
  std::vector<Ref<VuskGraphic>> waves;
  std::vector<Ref<VuskGraphic>> rays;
  std::vector<Shard> shards;
};

}  // namespace Vusk::UI
