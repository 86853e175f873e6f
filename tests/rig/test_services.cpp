/*
 * Implements services that tests read back and steer. Sound lengths are measured on the given
 * clock and jobs run only when RunPending is called, so a test decides when things happen.
 */
#include "tests/rig/test_services.hpp"

#include "platform/desktop/graphics/offscreen.hpp"

namespace Vusk::Testing {

void RecordingAudio::PlayOneShot(Sound sound, float volume) {
  if (sound) {
    playingUntil = std::max(playingUntil, clock.MonotonicSeconds() + sound->Seconds());
    played.push_back({std::move(sound), volume});
  }
}

void RecordingAudio::Pause() {
  // With a sound ending at 12, a pause at 10 holds 2 seconds and a resume at 50 plays until 52. A
  // second pause computes a negative rest, and the maximum keeps the 2.
  heldSeconds = std::max(heldSeconds, std::exchange(playingUntil, 0) - clock.MonotonicSeconds());
  paused = true;
}

void RecordingAudio::Resume() {
  playingUntil = std::max(playingUntil, clock.MonotonicSeconds() + std::exchange(heldSeconds, 0));
  paused = false;
}

void RecordingAudio::Stop() {
  playingUntil = 0;
  heldSeconds = 0;
  paused = false;
}

std::vector<std::string> RecordingAudio::Names() const {
  std::vector<std::string> names;
  for (const Played& entry : played) {
    names.push_back(entry.sound->name);
  }
  return names;
}

bool RecordingDevice::OpenUrl(const std::string& url) {
  openedUrls.push_back(url);
  return launchesSucceed;
}

bool RecordingDevice::StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
  launches.push_back({program, arguments});
  if (startThrows) {
    throw DeviceFault{};
  }
  return launchesSucceed;
}

std::optional<std::string> RecordingDevice::Environment(const std::string& name) const {
  const auto found = environment.find(name);
  return found == environment.end() || found->second.empty() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> MemoryKeyStore::Key(const std::string& alias) {
  if (!available) {
    return std::nullopt;
  }
  // Bytes are drawn even for a known alias, which moves the random source on, but the first key is
  // kept.
  return keys.try_emplace(alias, random.Bytes(KeyBytes)).first->second;
}

void SteppedPool::RunPending() {
  if (held) {
    return;
  }
  // The list is emptied first, so a job submitted by a running job waits for the next call.
  for (const auto& job : std::exchange(jobs, {})) {
    job();
  }
}

Rect TestDisplay::SafeArea() const {
  return {0, bottomInset, size.x, size.y - topInset - bottomInset};
}

void TestDisplay::SetResolution(int width, int height) {
  size = {width, height};
}

void TestDisplay::Present(const DrawList& frame) {
  ++framesPresented;
  if (presented) {
    presented(frame);
  }
}

std::string TestDisplay::RenderPng(const DrawList& frame, int width, int height) {
  return RenderPngOffscreen(frame, width, height);
}

}  // namespace Vusk::Testing
