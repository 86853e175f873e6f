// A headless host with its own files and services, and the hands of its player.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host/host.hpp"
#include "platform/host/waits.hpp"
#include "platform/scene/node.hpp"
#include "tests/rig/test_services.hpp"
#include "tests/rig/world.hpp"
#include "tests/support/memory_files.hpp"
#include "tests/support/recorded_log.hpp"

namespace Vusk::Testing {

/// Every action runs the frames that it needs on the whole world. One that cannot be done throws std::runtime_error.
class Phone {
 public:
  static constexpr const char* DataFolder = "/data";

  explicit Phone(World& shared);
  Phone(const Phone&) = delete;
  Phone& operator=(const Phone&) = delete;
  virtual ~Phone();

  /// Makes a host from the fields below and lets `hostSetup` add its components. No frame runs yet.
  Host& Start(HostSetup hostSetup = {});
  /// Ends the game as closing its window does: pause, then destruction.
  void Close();
  /// Ends the game as a killed process ends: nothing more is written or sent.
  void Kill();
  /// Closes the game, if it runs, and starts it again with the same set-up, files and keys.
  Host& Restart();

  [[nodiscard]] bool Running() const { return host != nullptr; }
  [[nodiscard]] Host& GetHost() const;
  template <class T>
  [[nodiscard]] T& Get() const {
    T* component = GetHost().Find<T>();
    return component ? *component : throw std::runtime_error("The host has no such component");
  }

  /// Starts the routine, runs frames until it ends, and gives its value.
  template <class T>
  T Await(RoutineOf<T> routine, double seconds = 60) {
    if constexpr (std::is_void_v<T>) {
      RunToEnd(std::move(routine), seconds);
    } else {
      std::optional<T> result;
      RunToEnd(Then(std::move(routine), [&result](T value) { result.emplace(std::move(value)); }), seconds);
      return std::move(result).value();
    }
  }

  /// The topmost shown node of that name, or at that slash path below any node; empty when there is none.
  [[nodiscard]] Ref<Node> Find(std::string_view name) const;
  /// The topmost shown label whose text is exactly this; empty when there is none.
  [[nodiscard]] Ref<Node> FindText(std::string_view text) const;
  /// The texts of all shown labels, in drawing order.
  [[nodiscard]] std::vector<std::string> Texts() const;
  /// Whether a shown label contains the text.
  [[nodiscard]] bool Shows(std::string_view textPart) const;

  /// Scrolls the node into view and taps its centre, once it has stood on the screen long enough to be seen. Throws
  /// when it is missing or something else would get the tap.
  void Press(const Ref<Node>& node);
  void Press(std::string_view name);
  void PressText(std::string_view caption);
  /// Taps whatever lies at a pixel, counted from the bottom left.
  void Tap(Vec2 pixel);
  /// Puts a finger down at the pixel, lifts it that much later and runs the frames of the lifting. Nothing waits for
  /// the screen to be seen: this is the hand of a player who taps on as fast as they can.
  void TapHeld(Vec2 pixel, double heldSeconds);
  void Drag(Vec2 fromPixel, Vec2 toPixel);
  void Drag(std::string_view name, Vec2 byPixels);
  /// Types into the input field that is being edited.
  void Type(const std::string& text);
  /// Presses the named input field and replaces its text.
  void Fill(std::string_view name, const std::string& text);
  void Back();
  void OpenLink(const std::string& url);
  void Resize(int width, int height);
  void Pause();
  void Resume();
  /// Writes the screen, as the real renderer draws it, to a PNG file on the real disk.
  void Capture(const std::string& path) const;

  World& world;
  /// The world's clock, as far off as this phone's owner has set it.
  OffsetClock clock{world.clock};
  MemoryFiles files;
  RecordedLog log;
  SeededRandom random;
  TestNetwork network{world.clock, world.server};
  RecordingAudio audio{world.clock};
  RecordingDevice device;
  MemoryKeyStore keyStore{random};
  SteppedPool pool;
  TestDisplay display;
  /// Read at each start.
  std::vector<std::string> arguments;
  BuildSettings build{
      .serverOrigin = "https://api.vusk.test", .webHost = "vusk.example", .versionCode = 1, .development = true};

 protected:
  /// Called as every press, tap or drag begins.
  virtual void BeforeTap() {}
  /// Called after each frame of the running game.
  virtual void AfterFrame() {}

 private:
  friend class World;

  void RunFrame();
  void RunToEnd(Routine routine, double seconds);
  /// Taps the node that `find` gives once it has stood still on the screen for a moment.
  void PressOnceSeen(const std::function<Ref<Node>()>& find, std::string_view wanted);

  std::unique_ptr<Resources> resources;
  HostSetup setup;
  std::unique_ptr<Host> host;
};

}  // namespace Vusk::Testing
