// What the phones of one test share: the stepped clock and the server.
#pragma once

#include <functional>
#include <vector>

#include "tests/rig/test_network.hpp"
#include "tests/support/stepped_clock.hpp"

namespace Vusk::Testing {

class Phone;

class World {
 public:
  World() = default;
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// Advances the clock by one frame and runs that frame on every started phone, `count` times.
  void Frames(int count = 1);
  /// Runs frames for that long.
  void Run(double seconds);
  /// Runs frames until the condition holds; false when it still does not after that long.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

  SteppedClock clock;
  /// Answers every phone's requests. While there is none, connections are refused.
  HttpHandler server;
  /// Raise it to get through long waits in fewer frames.
  double frameSeconds = 1.0 / 60;

 private:
  friend class Phone;

  std::vector<Phone*> phones;
  int phonesMade = 0;
};

}  // namespace Vusk::Testing
