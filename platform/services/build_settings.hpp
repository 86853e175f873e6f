// What is decided when the game is built.
#pragma once

#include <string>

namespace Vusk {

class Device;

struct BuildSettings {
  /// Scheme, host and optional port of the game server.
  std::string serverOrigin;
  /// The host of invitation links; never the server's address.
  std::string webHost;
  int versionCode = 0;
  /// Whether the development arguments and stand-ins apply, and plain HTTP on loopback is allowed.
  bool development = false;

  /// The settings of this build, with VUSK_API_ORIGIN from the environment in place of the server origin.
  static BuildSettings For(const Device& device);

  [[nodiscard]] std::string WebOrigin() const { return "https://" + webHost; }
};

}  // namespace Vusk
