// Starts our other game, which is a program of its own.
#pragma once

namespace Vusk {
class Device;
}

namespace Vusk::UI {

/// What the other game is told.
struct OtherGameExtras {
  /// The number of cleared campaign levels.
  int soloCompleted = 0;
  /// The beacon to open; -1 for none.
  int expedition = -1;
  bool soundEnabled = true;
};

/// Runs the program that VUSK_OTHER_GAME names, with one "name=value" argument for each extra. Throws
/// std::runtime_error when there is none or it does not start.
void StartOtherGame(Device& device, const OtherGameExtras& extras);

}  // namespace Vusk::UI
