// The device services of the Linux desktop.
#pragma once

#include "platform/services/device.hpp"

namespace Vusk {

/// The clipboard needs a window to be open.
class DesktopDevice final : public Device {
 public:
  [[nodiscard]] std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;
  /// Web links only: a desktop has no store to take a store's own.
  bool OpenUrl(const std::string& url) override;
  void Vibrate(int /*milliseconds*/, int /*amplitude*/) override {}
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override;
  [[nodiscard]] std::optional<std::string> Environment(const std::string& name) const override;
  [[nodiscard]] bool NetworkReachable() const override;
  int FreeLoopbackPort() override;
};

}  // namespace Vusk
