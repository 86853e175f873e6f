// Services that record what the game asks of them, and answer as a test tells them to.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/services.hpp"

namespace Vusk::Testing {

class RecordingAudio final : public Audio {
 public:
  struct Played {
    Sound sound;
    float volume = 0;
  };

  explicit RecordingAudio(const Clock& time) : clock(time) {}

  void PlayOneShot(Sound sound, float volume) override;
  void Pause() override;
  void Resume() override;
  void Stop() override;
  [[nodiscard]] bool IsPlaying() const override { return clock.MonotonicSeconds() < playingUntil; }

  /// The names of the sounds played, in order.
  [[nodiscard]] std::vector<std::string> Names() const;

  std::vector<Played> played;
  bool paused = false;

 private:
  const Clock& clock;
  double playingUntil = 0;
  double heldSeconds = 0;
};

/// What a device that breaks in an unforeseen way throws.
struct DeviceFault {};

class RecordingDevice final : public Device {
 public:
  struct Vibration {
    int milliseconds = 0;
    int amplitude = 0;
  };
  struct Launch {
    std::string program;
    std::vector<std::string> arguments;
  };

  [[nodiscard]] std::string Clipboard() const override { return clipboard; }
  void SetClipboard(const std::string& text) override { clipboard = text; }
  bool OpenUrl(const std::string& url) override;
  void Vibrate(int milliseconds, int amplitude) override { vibrations.push_back({milliseconds, amplitude}); }
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override;
  [[nodiscard]] std::optional<std::string> Environment(const std::string& name) const override;
  [[nodiscard]] bool NetworkReachable() const override { return reachable; }
  int FreeLoopbackPort() override { return 9; }

  std::string clipboard;
  std::vector<std::string> openedUrls;
  std::vector<Vibration> vibrations;
  std::vector<Launch> launches;
  std::map<std::string, std::string> environment;
  bool reachable = true;
  /// Whether opening a link or starting a program succeeds; the attempt is recorded either way.
  bool launchesSucceed = true;
  /// Whether starting a program throws a DeviceFault, which is no standard exception, instead of answering.
  bool startThrows = false;
};

class MemoryKeyStore final : public KeyStore {
 public:
  explicit MemoryKeyStore(Random& source) : random(source) {}

  KeyPlace PlaceOf(const std::string& /*alias*/) override { return place; }

  std::map<std::string, std::string> keys;
  bool available = true;
  KeyPlace place = KeyPlace::KeyRing;

 private:
  std::optional<std::string> Key(const std::string& alias) override;

  Random& random;
};

/// Runs jobs on the test's own thread, at the beginning of the next frame.
class SteppedPool final : public TaskPool {
 public:
  void Submit(std::function<void()> job) override { jobs.push_back(std::move(job)); }
  void RunPending();

  /// While set, jobs stay pending, like a search that takes long.
  bool held = false;

 private:
  std::vector<std::function<void()>> jobs;
};

/// A screen that no one sees. It draws only for a capture, with the game's real renderer.
class TestDisplay final : public Display {
 public:
  [[nodiscard]] Vec2 Size() const override { return size; }
  [[nodiscard]] Rect SafeArea() const override;
  [[nodiscard]] float KeyboardHeight() const override { return keyboardHeight; }
  void SetResolution(int width, int height) override;
  [[nodiscard]] bool Visible() const override { return visible; }
  void Present(const DrawList& frame) override;
  std::string RenderPng(const DrawList& frame, int width, int height) override;

  Vec2 size{360, 800};
  /// Pixels outside the safe area.
  float topInset = 0;
  float bottomInset = 0;
  float keyboardHeight = 0;
  /// Set it to have every frame's meshes and glyphs built, as they are for a window.
  bool visible = false;
  int framesPresented = 0;
  /// Given each frame that is presented, when set.
  std::function<void(const DrawList&)> presented;
};

}  // namespace Vusk::Testing
