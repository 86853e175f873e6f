// The processor time of a frame while a cup's round is replayed, with its meshes and glyphs but without the renderer.
#include <benchmark/benchmark.h>

#include "cups/cup/cup_screen.hpp"
#include "cups/cup/cup_state.hpp"
#include "tests/game_rig/game_phone.hpp"
#include "tests/server_rig/cup_hall.hpp"
#include "tests/server_rig/world_server.hpp"

namespace Vusk::Testing {
namespace {

using namespace Networking;

/// Six reveals of three seconds, which both fighters survive.
constexpr int ReplayFrames = 1000;

class Fight {
 public:
  Fight() {
    phone.display.visible = true;
    phone.Launch();
    phone.SignIn(player.username, ServerRig::Password);
    phone.App().Cup().OpenLighthouseCup();
    SkipTo(hall.View(player).registrationEndsAt);
    SkipTo(hall.View(player).stageStartsAt);
    phone.WaitForText("Подготовь приказ");
  }

  [[nodiscard]] bool Revealing() const { return UI::InResolution(*phone.App().Cup().State().MyCupMatch()); }

  /// Both fighters gather energy, and in the next round a strike breaks through a shield: between them, every effect.
  void PlayToNextReveal() {
    const CupMatch match = hall.Match(player);
    if (match.round % 2 == 0) {
      hall.Order(player, CupOrderType::Strike, 2);
      hall.Order(rival, CupOrderType::Shield);
    }
    SkipTo(match.roundEndsAt - 200);
    phone.WaitFor("the reveal", [&] { return Revealing(); });
  }

  World world;

 private:
  void SkipTo(std::int64_t time) { world.clock.Advance(static_cast<double>(time - world.clock.UtcMillis()) / 1000); }

  WorldServer server{world};
  CupHall hall{server};
  TestPlayer player = hall.Enter("anna", 600);
  TestPlayer rival = hall.EnterRivals(15).back();
  GamePhone phone{world};
};

/// The polls of those seconds are counted too, and with them the time that the server takes to answer.
void FrameCupReplay(benchmark::State& state) {
  Fight fight;
  for ([[maybe_unused]] const auto iteration : state) {
    if (!fight.Revealing()) {
      state.PauseTiming();
      fight.PlayToNextReveal();
      state.ResumeTiming();
    }
    fight.world.Frames();
  }
}
BENCHMARK(FrameCupReplay)->Iterations(ReplayFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Vusk::Testing
