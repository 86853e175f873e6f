// The desktop's entry point, each time in a process of its own.
#include "platform/desktop/run_desktop.hpp"

#include <csignal>
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/host/waits.hpp"
#include "tests/support/temporary_folder.hpp"

namespace Vusk::Testing {
namespace {

using Environment = std::map<std::string, std::string>;

const Environment Offscreen{{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}};

/// Runs a script, and reports its own end on the error stream.
class Scripted final : public Component {
 public:
  Scripted(Host& home, Routine (*script)(Host*)) : Component(home) { Start(script(&host)); }

  void OnPause(bool /*paused*/) override { host.log.Warning("paused"); }
  void OnDestroy() override { host.log.Warning("destroyed"); }
};

[[noreturn]] void RunGame(const Environment& environment, Routine (*script)(Host*)) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    unsetenv(name);
  }
  for (const auto& [name, value] : environment) {
    setenv(name.c_str(), value.c_str(), 1);
  }
  const int code = [&] {
    const TemporaryFolder folder;
    setenv("XDG_DATA_HOME", folder.File("data").c_str(), 1);
    std::string program = "vusk";
    char* arguments = program.data();
    return RunDesktop(1, &arguments, [&](Host& host) { host.Add<Scripted>(script); });
  }();
  std::exit(code);
}

class RunDesktopDeathTest : public testing::Test {
 protected:
  RunDesktopDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

Routine QuitWithSeven(Host* host) {
  host->Quit(co_await InPool([] { return 7; }));
  host->Quit(0);
}

/// Quits while the game is being set up, with an exchange asked for: there is never a first frame to begin it.
Routine QuitBeforeTheFirstFrame(Host* host) {
  host->Quit(3);
  const HttpResponse response = co_await Fetch({.url = "http://127.0.0.1:9/"});
  host->log.Warning(response.failure);
}

Routine Terminate(Host* /*host*/) {
  co_await NextFrame();
  std::raise(SIGTERM);
}

/// Quits with 5 when the sound was heard to its end, and with 6 when it never began.
Routine PlaySound(Host* host) {
  host->audio.PlayOneShot(MakeSound("Tap", 24000, std::vector<float>(12000)), 1);
  const bool began = host->audio.IsPlaying();
  co_await Until([host] { return !host->audio.IsPlaying(); });
  host->Quit(began ? 5 : 6);
}

TEST_F(RunDesktopDeathTest, WithNoDisplaySaysSoInOneLine) {
  EXPECT_EXIT(RunGame({}, QuitWithSeven), testing::ExitedWithCode(1),
              "^error: VUSK cannot start: there is no display[^\n]*\n$");
  EXPECT_EXIT(RunGame({{"DISPLAY", ":4999"}}, QuitWithSeven), testing::ExitedWithCode(1),
              "^error: VUSK cannot start: the display could not be opened[^\n]*\n$");
}

TEST_F(RunDesktopDeathTest, EndsWithTheFirstCodeAskedFor) {
  EXPECT_EXIT(RunGame(Offscreen, QuitWithSeven), testing::ExitedWithCode(7), "destroyed");
}

TEST_F(RunDesktopDeathTest, EndsAtOnceWhenItQuitsBeforeItsFirstFrame) {
  EXPECT_EXIT(RunGame(Offscreen, QuitBeforeTheFirstFrame), testing::ExitedWithCode(3), "^warning: destroyed\n$");
}

TEST_F(RunDesktopDeathTest, PausesAndThenEndsOnSigterm) {
  EXPECT_EXIT(RunGame(Offscreen, Terminate), testing::ExitedWithCode(0), "paused\nwarning: destroyed\n$");
}

TEST_F(RunDesktopDeathTest, PlaysSoundOrGoesOnSilentlyWithoutADevice) {
  EXPECT_EXIT(RunGame(Offscreen, PlaySound), testing::ExitedWithCode(5), "");
  EXPECT_EXIT(RunGame({{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "none"}}, PlaySound),
              testing::ExitedWithCode(6), "");
}

}  // namespace
}  // namespace Vusk::Testing
