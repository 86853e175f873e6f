/*
 * Runs one host at a time on services that outlive it, so files, keys and log entries carry over
 * from one start to the next. Back presses and links are posted to the host, and the frames that
 * the shared world then runs deal with them. A phone enters itself in the world's list, and the
 * world is a friend so that it can call the private RunFrame. Calls that need a running game go
 * through GetHost, which throws when there is none.
 */
#include "tests/rig/phone.hpp"

#include "platform/desktop/system/folder_resources.hpp"
#include "platform/scene/scene.hpp"

namespace Vusk::Testing {

Phone::Phone(World& shared)
    : world(shared), random(++world.phonesMade), resources(std::make_unique<FolderResources>(log)) {
  world.phones.push_back(this);
}

Phone::~Phone() {
  // The host goes while the services lent to it still exist and the world still lists the phone.
  host.reset();
  std::erase(world.phones, this);
}

Host& Phone::Start(HostSetup hostSetup) {
  if (host) {
    throw std::runtime_error("The game is already running");
  }
  // Kept for Restart; an empty set-up adds nothing.
  setup = std::move(hostSetup);
  host = std::make_unique<Host>(Services{clock, random, files, log, network, audio, device, display, keyStore,
                                         *resources, pool, build, DataFolder},
                                LaunchArguments(arguments));
  if (setup) {
    setup(*host);
  }
  return *host;
}

void Phone::Close() {
  GetHost().SetPaused(true);
  host.reset();
}

void Phone::Kill() {
  // The objects must still be destroyed, so let them run their course and undo what they did.
  const auto contents = files.contents;
  const auto fails = std::exchange(files.fails, nullptr);
  // The old value comes back below, so a phone that was already offline stays offline.
  const bool unplugged = std::exchange(network.unplugged, true);
  host.reset();
  network.unplugged = unplugged;
  files.fails = fails;
  files.contents = contents;
}

Host& Phone::Restart() {
  if (host) {
    Close();
  }
  // Start receives a copy, so it never moves the field into itself.
  return Start(setup);
}

Host& Phone::GetHost() const {
  return host ? *host : throw std::runtime_error("The game is not running");
}

void Phone::Back() {
  GetHost().PostBack();
  world.Frames();
}

void Phone::OpenLink(const std::string& url) {
  GetHost().PostDeepLink(url);
  world.Frames();
}

void Phone::Resize(int width, int height) {
  display.SetResolution(width, height);
  world.Frames();
}

void Phone::Pause() {
  GetHost().SetFocused(false);
  GetHost().SetPaused(true);
}

void Phone::Resume() {
  GetHost().SetPaused(false);
  GetHost().SetFocused(true);
}

void Phone::Capture(const std::string& path) const {
  const DrawList& frame = GetHost().GetScene().Draw();
  DiskFiles disk;
  WriteDurably(
      disk, path,
      GetHost().display.RenderPng(frame, static_cast<int>(frame.screenSize.x), static_cast<int>(frame.screenSize.y)));
}

void Phone::RunFrame() {
  // Deliveries and pool work go on even while no game runs, and come before the host's frame.
  network.Deliver();
  pool.RunPending();
  if (host) {
    host->RunFrame();
    AfterFrame();
  }
}

void Phone::RunToEnd(Routine routine, double seconds) {
  std::exception_ptr failure;
  // Captures nothing: parameters live in the coroutine's own frame, while captures would stay
  // behind in the lambda object.
  const auto catching = [](Routine inner, std::exception_ptr* caught) -> Routine {
    try {
      co_await inner;
    } catch (...) {
      *caught = std::current_exception();
    }
  };
  // Declared after `failure`, so the group is destroyed first and its routine never outlives the
  // pointer's target.
  RoutineGroup group(GetHost());
  const RoutineHandle handle = group.Start(catching(std::move(routine), &failure));
  if (!world.RunUntil([&] { return !handle.Running(); }, seconds)) {
    throw std::runtime_error("The routine did not end in time");
  }
  if (failure) {
    std::rethrow_exception(failure);
  }
}

}  // namespace Vusk::Testing
