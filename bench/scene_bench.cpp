// What the scene costs, on the gallery of about 330 nodes.
#include <benchmark/benchmark.h>

#include "platform/widgets/widgets.hpp"
#include "tests/gallery/gallery.hpp"
#include "tests/rig/phone.hpp"

namespace Vusk::Testing {
namespace {

/// Everything but the renderer, while nothing changes.
void SceneIdleFrame(benchmark::State& state) {
  World world;
  Phone phone(world);
  BuildGallery(phone.Start());
  Scene& scene = phone.GetHost().GetScene();
  for ([[maybe_unused]] const auto iteration : state) {
    scene.Update({});
    scene.LateUpdate();
    benchmark::DoNotOptimize(&scene.Draw());
  }
}
BENCHMARK(SceneIdleFrame)->Unit(benchmark::kMicrosecond);

/// Building, laying out, painting and destroying a screen whose texts have been seen before.
void SceneRebuild(benchmark::State& state) {
  World world;
  Phone phone(world);
  Host& host = phone.Start();
  Scene& scene = host.GetScene();
  for ([[maybe_unused]] const auto iteration : state) {
    BuildGallery(host);
    benchmark::DoNotOptimize(&scene.Draw());
    scene.Root()->DestroyChildren();
    scene.FreeDestroyed();
  }
}
BENCHMARK(SceneRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Vusk::Testing
