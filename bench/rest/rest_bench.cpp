// vusk-rest-bench home|hint|cup SECONDS: the processor time (of all the process's threads, the graphics driver's
// among them) that the game spends over that many seconds of showing one screen in a real window, at 60 frames a
// second, as `vusk` shows it: the home screen at rest, a board showing a hint, or a cup's rounds being replayed. The
// game runs as in the whole-game tests, on a clock that steps a frame at a time, with the real server in the process
// for the cup; the frames are paced in real time and presented by the game's own window.
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "app/play/solo_hints.hpp"
#include "bench/processor_time.hpp"
#include "cups/cup/cup_screen.hpp"
#include "cups/cup/cup_state.hpp"
#include "platform/desktop/window/phone_window.hpp"
#include "platform/desktop/window/window_events.hpp"
#include "tests/game_rig/game_phone.hpp"
#include "tests/server_rig/cup_hall.hpp"
#include "tests/server_rig/world_server.hpp"

namespace Vusk::Testing {
namespace {

using Clock = std::chrono::steady_clock;
using namespace Networking;

constexpr int FramesPerSecond = 60;
constexpr double SettlingSeconds = 1;

class Bench {
 public:
  Bench() {
    phone.display.visible = true;
    phone.display.size = window.Size();
    phone.display.presented = [this](const DrawList& frame) { window.Present(frame); };
    phone.Launch();
  }
  ~Bench() { phone.display.presented = nullptr; }

  /// Runs paced frames while `measured` holds, until that many seconds of them have been measured; the frames in
  /// between, which set up the next stretch, run unpaced and unmeasured.
  double Measure(double seconds, const std::function<bool()>& measured, const std::function<void()>& between) {
    WindowEvents events(window, phone.GetHost());
    int settling = static_cast<int>(SettlingSeconds * FramesPerSecond);
    const int frames = static_cast<int>(seconds * FramesPerSecond);
    int counted = 0;
    double spent = 0;
    while (counted < frames) {
      if (!measured()) {
        between();
        continue;
      }
      Clock::time_point next = Clock::now();
      std::optional<double> started;
      for (; counted < frames && measured(); settling > 0 ? --settling : ++counted) {
        if (settling == 0 && !started) {
          started = ProcessorSeconds();
        }
        events.PumpUntil(next);
        world.Frames();
        next = std::max(next + Clock::duration(std::chrono::seconds(1)) / FramesPerSecond, Clock::now());
      }
      if (started) {
        spent += ProcessorSeconds() - *started;
      }
    }
    return spent;
  }

  void ShowHint() {
    phone.App().progress.Data().economy.wallet.hints = 3;
    phone.OpenLevel(20);
    phone.App().Hints().UseHintConfirmed();
    phone.WaitFor("the hint", [&] { return static_cast<bool>(phone.Find("HintArrow")); });
  }

  World world;
  WorldServer server{world};
  PhoneWindow window{""};
  GamePhone phone{world};
};

/// Each round is replayed for three seconds; between them, the clock is moved on to the next round's end.
double CupReplay(Bench& bench, double seconds) {
  CupHall hall{bench.server};
  const TestPlayer player = hall.Enter("anna", 600);
  const TestPlayer rival = hall.EnterRivals(15).back();
  GamePhone& phone = bench.phone;
  World& world = bench.world;
  const auto skipTo = [&](std::int64_t time) {
    world.clock.Advance(static_cast<double>(time - world.clock.UtcMillis()) / 1000);
  };
  const auto revealing = [&] { return UI::InResolution(*phone.App().Cup().State().MyCupMatch()); };
  phone.SignIn(player.username, ServerRig::Password);
  phone.App().Cup().OpenLighthouseCup();
  skipTo(hall.View(player).registrationEndsAt);
  skipTo(hall.View(player).stageStartsAt);
  phone.WaitForText("Подготовь приказ");
  return bench.Measure(seconds, revealing, [&] {
    // Both gather energy in one round, and in the next a strike breaks through a shield: between them, every effect.
    const CupMatch match = hall.Match(player);
    if (match.round % 2 == 0) {
      hall.Order(player, CupOrderType::Strike, 2);
      hall.Order(rival, CupOrderType::Shield);
    }
    skipTo(match.roundEndsAt - 200);
    phone.WaitFor("the reveal", revealing);
  });
}

int Run(const std::string& screen, double seconds) {
  Bench bench;
  const auto always = [] { return true; };
  const auto nothing = [] {};
  double spent = 0;
  if (screen == "home") {
    spent = bench.Measure(seconds, always, nothing);
  } else if (screen == "hint") {
    bench.ShowHint();
    spent = bench.Measure(seconds, always, nothing);
  } else if (screen == "cup") {
    spent = CupReplay(bench, seconds);
  } else {
    std::fprintf(stderr, "usage: vusk-rest-bench home|hint|cup SECONDS\n");
    return 2;
  }
  std::printf("%.3f\n", spent);
  return 0;
}

}  // namespace
}  // namespace Vusk::Testing

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: vusk-rest-bench home|hint|cup SECONDS\n");
    return 2;
  }
  try {
    return Vusk::Testing::Run(argv[1], std::atof(argv[2]));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vusk-rest-bench: %s\n", error.what());
    return 1;
  }
}
