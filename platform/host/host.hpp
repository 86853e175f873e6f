// One running game: its components, routines and scene, stepped frame by frame over a platform's services.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/event.hpp"
#include "base/settings.hpp"
#include "platform/host/component.hpp"
#include "platform/host/launch_arguments.hpp"
#include "platform/host/scheduler.hpp"
#include "platform/scene/input_event.hpp"
#include "platform/services/services.hpp"

namespace Vusk {

class Scene;

class Host : public Services {
 public:
  Host(Services services, LaunchArguments launchArguments);
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  /// Calls every OnDestroy, stops every routine, and destroys the nodes and then the components, last added first.
  ~Host();

  /// Makes `T(host, arguments...)`. Components are called back in the order in which their construction began.
  template <class T, class... Arguments>
  T& Add(Arguments&&... constructorArguments) {
    const std::size_t slot = components.size();
    components.emplace_back();
    auto component = std::make_unique<T>(*this, std::forward<Arguments>(constructorArguments)...);
    T& added = *component;
    components[slot].component = std::move(component);
    return added;
  }

  /// The first component of that type whose constructor has returned, or null.
  template <class T>
  [[nodiscard]] T* Find() const {
    for (const Slot& slot : components) {
      if (auto* found = dynamic_cast<T*>(slot.component.get())) {
        return found;
      }
    }
    return nullptr;
  }

  [[nodiscard]] Scene& GetScene() const { return *scene; }

  /// Seconds since the host started, read from the clock now.
  [[nodiscard]] double RealTime() const { return clock.MonotonicSeconds() - startedAt; }
  /// Seconds since the host started, as they stood when this frame began.
  [[nodiscard]] double Time() const { return frameTime; }
  /// Seconds from the previous frame's beginning to this one's, however long that was.
  [[nodiscard]] float DeltaTime() const { return deltaTime; }
  [[nodiscard]] std::int64_t FrameCount() const { return frameCount; }

  /// Whether the back key went down in this frame.
  [[nodiscard]] bool BackPressed() const { return backPressed; }
  [[nodiscard]] bool Paused() const { return paused; }

  /// The launch arguments in a development build; none in any other.
  [[nodiscard]] const LaunchArguments& Arguments() const;
  /// The link that the game was opened with, or "".
  [[nodiscard]] std::string LaunchUrl() const { return arguments.Link(); }

  /// Draws the scene off screen, at the screen's size, into a PNG file whose folder is created. Throws on failure.
  void Capture(const std::string& path);

  /// Ends the program after this frame. The first code asked for holds.
  void Quit(int code = 0);
  [[nodiscard]] std::optional<int> ExitCode() const { return exitCode; }

  /// Runs the action; an exception that leaves it is logged as an error, and the game goes on.
  void Guard(const std::function<void()>& action) const;

  // What the platform calls. Posted input is handled, in order, at the beginning of the next frame.
  void PostInput(InputEvent event);
  void PostBack();
  void PostDeepLink(std::string url);
  void SetPaused(bool nowPaused);
  void SetFocused(bool nowFocused);
  void RunFrame();

  Settings settings;
  /// A link handed to the game while it runs.
  Event<const std::string&> DeepLinkActivated;
  int targetFrameRate = 60;

 private:
  friend class RoutineGroup;

  struct Slot {
    std::unique_ptr<Component> component;
    bool started = false;
  };

  void BeginFrame();
  void StartNewComponents();
  void HandleInput();
  void Draw();
  void ForEachComponent(const std::function<void(Slot&)>& action);
  void CallRunning(const std::function<void(Component&)>& callback);

  LaunchArguments arguments;
  std::unique_ptr<Scene> scene;
  Scheduler scheduler{*this};
  std::vector<Slot> components;
  std::vector<std::function<void()>> postedInput;
  double startedAt;
  double frameTime = 0;
  float deltaTime = 0;
  std::int64_t frameCount = 0;
  bool backPressed = false;
  bool paused = false;
  bool focused = true;
  std::optional<int> exitCode;
};

/// Adds a program's components to its new host.
using HostSetup = std::function<void(Host&)>;

}  // namespace Vusk
