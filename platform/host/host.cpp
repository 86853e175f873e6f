/*
 * Runs the game one frame at a time. What the platform posts is queued as closures and run in the
 * next frame, once new components have started, while pause and focus changes reach the components
 * at once. Component callbacks, queued input and drawing run under Guard, so an exception in one
 * is logged and the rest of the frame goes on. Nodes destroyed along the way are freed at the
 * frame's end.
 */
#include "platform/host/host.hpp"

#include <fmt/format.h>

#include "platform/scene/scene.hpp"

namespace Vusk {

namespace {

constexpr const char* SettingsFile = "vusk-settings-v1.json";

ScreenMetrics MetricsOf(const Display& display) {
  const float keyboard = display.KeyboardHeight();
  return {.size = display.Size(),
          .safeArea = display.SafeArea(),
          .keyboardVisible = keyboard > 0,
          .keyboardArea = keyboard > 0 ? Rect{0, 0, display.Size().x, keyboard} : Rect{}};
}

}  // namespace

Host::Host(Services services, LaunchArguments launchArguments)
    : Services(std::move(services)),
      settings(files, log, JoinPath(dataFolder, SettingsFile)),
      arguments(std::move(launchArguments)),
      scene(std::make_unique<Scene>(log)),
      startedAt(clock.MonotonicSeconds()) {
  scene->SetScreen(MetricsOf(display));
  scene->defaultFont = resources.BuiltInFont();
  scene->clipboard = {.read = [this] { return device.Clipboard(); },
                      .write = [this](const std::string& text) { device.SetClipboard(text); }};
}

Host::~Host() {
  ForEachComponent([](Slot& slot) { slot.component->OnDestroy(); });
  // Routines end while the nodes and components that they may use still exist.
  scheduler.Close();
  // Behaviours may refer to components, so the interface goes first.
  Guard([this] { scene->Root()->DestroyChildren(); });
  scene->FreeDestroyed();
  while (!components.empty()) {
    // Emptied before it is removed, so that a destructor calling Find walks an intact list in
    // which its own slot is null.
    components.back().component.reset();
    components.pop_back();
  }
  // Saved after the components are gone, to include what their destructors changed.
  settings.Save();
  audio.Stop();
}

const LaunchArguments& Host::Arguments() const {
  // Static, because a reference to it is returned.
  static const LaunchArguments None;
  return build.development ? arguments : None;
}

void Host::Capture(const std::string& path) {
  const Vec2 size = scene->Screen().size;
  const auto pixels = [](float length) { return std::max(1, static_cast<int>(length)); };
  WriteDurably(files, path, display.RenderPng(scene->Draw(), pixels(size.x), pixels(size.y)));
}

void Host::Quit(int code) {
  exitCode = exitCode.value_or(code);
}

void Host::Guard(const std::function<void()>& action) const {
  try {
    action();
  } catch (const std::exception& error) {
    log.Error(fmt::format("Unhandled exception: {}", error.what()));
  } catch (...) {
    log.Error("Unhandled exception of an unknown type");
  }
}

void Host::PostInput(InputEvent event) {
  postedInput.emplace_back([this, event = std::move(event)] { scene->Dispatch(event); });
}

void Host::PostBack() {
  // Queued because BeginFrame clears the flag: set after that, it holds for the whole of one
  // frame.
  postedInput.emplace_back([this] { backPressed = true; });
}

void Host::PostDeepLink(std::string url) {
  postedInput.emplace_back([this, url = std::move(url)] { DeepLinkActivated(url); });
}

void Host::SetPaused(bool nowPaused) {
  if (std::exchange(paused, nowPaused) == nowPaused) {
    return;
  }
  if (nowPaused) {
    // Dispatched now rather than queued, so that the scene drops the pointer before the components
    // hear of the pause.
    Guard([this] { scene->Dispatch(PointerLeave{}); });
  }
  CallRunning([nowPaused](Component& component) { component.OnPause(nowPaused); });
  // After the callbacks, so that what OnPause changes is saved too.
  settings.Save();
}

void Host::SetFocused(bool nowFocused) {
  if (std::exchange(focused, nowFocused) != nowFocused) {
    CallRunning([nowFocused](Component& component) { component.OnFocus(nowFocused); });
  }
}

void Host::RunFrame() {
  BeginFrame();
  // Before input, so that a link posted ahead of the first frame finds the listeners that OnStart
  // adds.
  StartNewComponents();
  HandleInput();
  CallRunning(&Component::OnFrame);
  scene->Update({frameTime, deltaTime});
  scheduler.Resume(RoutineDetail::Phase::AfterSteps);
  CallRunning(&Component::OnLateFrame);
  scene->LateUpdate();
  Guard([this] { Draw(); });
  scheduler.Resume(RoutineDetail::Phase::EndOfFrame);
  scene->FreeDestroyed();
}

void Host::BeginFrame() {
  const double now = RealTime();
  // Subtracted as doubles and only then narrowed, which keeps short steps exact in a long session.
  // The first frame counts from the host's start: begun at 0.25 s, it gets 0.25.
  deltaTime = static_cast<float>(now - frameTime);
  frameTime = now;
  ++frameCount;
  backPressed = false;
  scene->SetScreen(MetricsOf(display));
}

void Host::StartNewComponents() {
  ForEachComponent([](Slot& slot) {
    // A disabled component is not marked, so its OnStart comes in the first frame that finds it
    // enabled. The mark is set before the call, so an OnStart that throws is not run again.
    if (slot.component->enabled && !std::exchange(slot.started, true)) {
      slot.component->OnStart();
    }
  });
}

void Host::HandleInput() {
  // The queue is taken out first: input posted by a handler waits for the next frame and cannot
  // disturb this loop.
  for (const auto& input : std::exchange(postedInput, {})) {
    Guard(input);
  }
}

void Host::Draw() {
  // Layout is kept current even while the window is hidden and nothing is presented.
  scene->UpdateLayout();
  if (display.Visible()) {
    display.Present(scene->Draw());
  }
}

// An action must not touch its slot after calling into a component: one added there may move the
// vector's storage. The size is read afresh each round, so added components are visited in the
// same pass.
void Host::ForEachComponent(const std::function<void(Slot&)>& action) {
  // By index: a callback may add components. A slot is empty when its component's constructor threw.
  for (std::size_t index = 0; index < components.size(); ++index) {  // NOLINT(modernize-loop-convert)
    if (components[index].component) {
      Guard([&] { action(components[index]); });
    }
  }
}

void Host::CallRunning(const std::function<void(Component&)>& callback) {
  ForEachComponent([&](Slot& slot) {
    // A component added during OnFrame gets no OnLateFrame in that frame, since it has not
    // started.
    if (slot.started && slot.component->enabled) {
      callback(*slot.component);
    }
  });
}

}  // namespace Vusk
