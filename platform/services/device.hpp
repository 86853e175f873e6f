// The small services of the device that the game runs on.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Vusk {

class Device {
 public:
  virtual ~Device() = default;

  [[nodiscard]] virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  /// Hands the link to the browser or the program that owns its scheme; false when that is known to have failed.
  virtual bool OpenUrl(const std::string& url) = 0;
  /// The amplitude is from 1 to 255. Does nothing where there is no vibrator.
  virtual void Vibrate(int milliseconds, int amplitude) = 0;
  /// Starts a program, without a shell, and does not wait for it; false when it could not be started.
  virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) = 0;
  /// Nothing when the variable is unset or empty.
  [[nodiscard]] virtual std::optional<std::string> Environment(const std::string& name) const = 0;
  /// Whether the device has a network over which the game server might be reached.
  [[nodiscard]] virtual bool NetworkReachable() const = 0;
  /// A TCP port of 127.0.0.1 on which nothing listens just now.
  virtual int FreeLoopbackPort() = 0;
};

}  // namespace Vusk
