#include "platform/desktop/run_desktop.hpp"

#include <chrono>
#include <csignal>
#include <cstdlib>

#include <fmt/format.h>
#include <malloc.h>

#include "platform/desktop/audio/sdl_audio.hpp"
#include "platform/desktop/http/curl_http.hpp"
#include "platform/desktop/system/desktop_device.hpp"
#include "platform/desktop/system/desktop_key_store.hpp"
#include "platform/desktop/system/folder_resources.hpp"
#include "platform/desktop/system/paced_clock.hpp"
#include "platform/desktop/system/single_instance.hpp"
#include "platform/desktop/system/thread_pool.hpp"
#include "platform/desktop/window/phone_window.hpp"
#include "platform/desktop/window/window_events.hpp"

namespace Vusk {

namespace {

/// A paused game draws nothing, but the requests that it sent on pausing still need frames to finish.
constexpr int PausedFrameRate = 10;
#if VUSK_DEVELOPMENT
/// Has the clock of a development build step evenly, so that the self-checks that measure it see steady frames.
constexpr const char* SteadyPaceFlag = "--vusk-steady-pace";
#endif
constexpr double LongestPacedFrameSeconds = 0.05;

std::string DataFolder(const Device& device) {
  if (const auto data = device.Environment("XDG_DATA_HOME"); data && data->starts_with('/')) {
    return JoinPath(*data, "vusk");
  }
  if (const auto home = device.Environment("HOME")) {
    return JoinPath(*home, ".local/share/vusk");
  }
  throw std::runtime_error("neither XDG_DATA_HOME nor HOME names a folder for the saves");
}

/// What can be made again, such as the driver's compiled shader programs; nothing when there is no such folder.
std::string CacheFolder(const Device& device) {
  if (const auto cache = device.Environment("XDG_CACHE_HOME"); cache && cache->starts_with('/')) {
    return JoinPath(*cache, "vusk");
  }
  if (const auto home = device.Environment("HOME")) {
    return JoinPath(*home, ".cache/vusk");
  }
  return "";
}

void RunFrames(Host& host, PhoneWindow& window, CurlHttp& http, const SingleInstance& instance, PacedClock& pace) {
  using SteadyClock = std::chrono::steady_clock;
  WindowEvents events(window, host);
  SteadyClock::time_point nextFrame = SteadyClock::now();
  while (!host.ExitCode()) {
    events.PumpUntil(nextFrame);
    while (const std::optional<std::string> link = instance.NextLaunch()) {
      window.Raise();
      if (!link->empty()) {
        host.PostDeepLink(*link);
      }
    }
    pace.BeginFrame();
    host.RunFrame();
    // The exchanges asked for until now wait for the first picture to be on screen: opening the network library and
    // the first handshake would otherwise compete with it.
    http.Begin();

    const int rate = host.Paused() ? PausedFrameRate : std::max(1, host.targetFrameRate);
    // A late frame is not made up for with a burst of early ones.
    nextFrame = std::max(nextFrame + SteadyClock::duration(std::chrono::seconds(1)) / rate, SteadyClock::now());
  }
}

int Run(const LaunchArguments& arguments, const DesktopGame& game, Log& log) {
  DesktopDevice device;
  DiskFiles files;
  const std::string dataFolder = DataFolder(device);
  files.CreateFolder(dataFolder);
  const SingleInstance instance(dataFolder, arguments.Link());
  if (!instance.IsFirst()) {
    log.Info("VUSK is already running; its window takes over.");
    return EXIT_SUCCESS;
  }

  FolderResources resources(log);
  if (game.prepare) {
    game.prepare(resources);
  }

  const BuildSettings build = BuildSettings::For(device);
  // These two may wait for their threads at the end, which they do once the window has gone. The certificates that
  // the game trusts can be replaced through the same setting as the command-line client's.
  ThreadPool pool;
  CurlHttp http(log, device.Environment("CURL_CA_BUNDLE").value_or(""),
                build.development ? CurlHttp::PlainHttp::Allowed : CurlHttp::PlainHttp::Refused);
  PhoneWindow window(CacheFolder(device));
  SdlAudio audio(log);
  const SystemClock realTime;
  PacedClock pace(realTime, LongestPacedFrameSeconds);
#if VUSK_DEVELOPMENT
  const bool paced = arguments.Has(SteadyPaceFlag);
#else
  const bool paced = false;
#endif
  const Clock& clock = paced ? static_cast<const Clock&>(pace) : realTime;
  SystemRandom random;
  SecretService vault(log);
  DesktopKeyStore keyStore(vault, files, dataFolder);

  Host host({clock, random, files, log, http, audio, device, window, keyStore, resources, pool, build, dataFolder},
            arguments);
  game.setup(host);
  // What the start has freed, such as the content document parsed on its own thread while the window opened, stays
  // with that thread's memory pool unless it is handed back.
  malloc_trim(0);
  RunFrames(host, window, http, instance, pace);
  host.SetPaused(true);
  return host.ExitCode().value_or(EXIT_SUCCESS);
}

}  // namespace

int RunDesktop(int argc, char** argv, const DesktopGame& game) {
  std::signal(SIGPIPE, SIG_IGN);
  Log log;
  const Subscription console = log.Written.Subscribe(PrintToConsole);
  try {
    return Run(LaunchArguments({argv + std::min(argc, 1), argv + argc}), game, log);
  } catch (const std::exception& error) {
    log.Error(fmt::format("VUSK cannot start: {}", error.what()));
    return EXIT_FAILURE;
  }
}

}  // namespace Vusk
