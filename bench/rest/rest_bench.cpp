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
#include "platform/desktop/window/phone_window.hpp"
#include "platform/desktop/window/window_events.hpp"
#include "tests/game_rig/cup_fight.hpp"
#include "tests/game_rig/game_phone.hpp"
#include "tests/server_rig/world_server.hpp"

namespace Vusk::Testing {
namespace {

using Clock = std::chrono::steady_clock;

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
  CupFight cup(bench.server, bench.world, bench.phone);
  cup.Begin();
  return bench.Measure(seconds, [&] { return cup.Revealing(); }, [&] { cup.PlayToNextReveal(); });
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
