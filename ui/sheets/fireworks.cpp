/*
 * Creates all the sparks up front on a layer of their own, then poses each one in every frame from
 * the elapsed seconds alone, and destroys the layer at the end.
 */
#include "ui/sheets/fireworks.hpp"

#include "platform/host/waits.hpp"
#include "ui/factory.hpp"
#include "ui/placement.hpp"
#include "ui/tween.hpp"

namespace Vusk::UI {
namespace {

constexpr int SparksPerBurst = 22;
constexpr float BurstInterval = 0.12F;
constexpr float SparkSeconds = 0.8F;
// Outlasts the last burst, which starts at 2 * 0.12 = 0.24 and has faded by 1.04.
constexpr float ShowSeconds = 1.1F;
constexpr std::array SparkColors = {Hex("d4a953"), Hex("d76c51"), Hex("a9c5ab"), Hex("88a9bb")};
/// From the centre, in shares of the overlay's size.
constexpr std::array BurstOrigins = {Vec2(-0.25, 0), Vec2(0, 0.13), Vec2(0.25, 0)};

struct Spark {
  Ref<VuskGraphic> dot;
  Vec2 origin;
  Vec2 travel;
  float delay;

  void ShowAt(float seconds) const {
    // Held at both ends: a spark rests at its origin until its delay is over, and stays
    // transparent after its flight.
    const float flown = Clamp01((seconds - delay) / SparkSeconds);
    dot->SetAlpha(1 - flown).GetNode().SetPosition(origin + travel * EaseOutQuad(flown) + Vec2(0, -24 * flown * flown));
  }
};

std::vector<Spark> CreateSparks(const Factory& ui, Random& random, const Ref<Node>& layer) {
  std::vector<Spark> sparks;
  for (std::size_t burst = 0; burst < BurstOrigins.size(); ++burst) {
    for (int k = 0; k < SparksPerBurst; ++k) {
      // The running count picks the colour, so the cycle carries on across bursts: the second
      // starts at 22 % 4 = 2.
      const Color color = SparkColors[sparks.size() % SparkColors.size()];
      sparks.push_back({.dot = ui.Graphic(layer, "Quelt", VuskShape::Circle, color, 4),
                        .origin = BurstOrigins[burst] * layer->Size(),
                        .travel = Vec2::FromAngle(k * Tau / SparksPerBurst) * random.Between(45, 99),
                        .delay = BurstInterval * burst});
    }
  }
  return sparks;
}

}  // namespace

Routine Fireworks(const Factory& ui, Random& random, Ref<Node> overlay) {
  if (ui.reducedMotion() || !overlay) {
    co_return;
  }
  const Ref<Node> layer = Stretch(ui.Rect(overlay, "Fireworks"));
  const std::vector<Spark> sparks = CreateSparks(ui, random, layer);
  // The handle is tested after each wait, since the layer may have gone with its overlay
  // meanwhile.
  for (float seconds = 0; layer && seconds < ShowSeconds; seconds += co_await NextFrame()) {
    for (const Spark& spark : sparks) {
      spark.ShowAt(seconds);
    }
  }
  if (layer) {
    layer->Destroy();
  }
}

}  // namespace Vusk::UI
