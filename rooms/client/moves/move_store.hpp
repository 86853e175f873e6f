// The stored copy of the move buffer: a setting, or a file beside the save in an isolated self-check.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rooms/client/moves/buffered_action.hpp"

namespace Vusk {
class Host;
}

namespace Vusk::Networking {

class MoveStore {
 public:
  static constexpr const char* InputBufferKey = "vusk-room-input-buffer-v1";

  explicit MoveStore(Host& home) : host(home) {}

  /// The stored actions of that room; none when they are another room's or unsound.
  [[nodiscard]] std::vector<BufferedAction> Load(const std::string& code);
  /// An empty buffer deletes the copy. False when the change has not reached the disk.
  [[nodiscard]] bool Save(const BufferedActions& buffer);
  /// Brings the setting in line with the buffer without saving it, so that no later save of the settings stores an
  /// action that was taken back.
  void Stage(const BufferedActions& buffer);

 private:
  /// Nothing when the self-check names no save, and the buffer lives in memory alone.
  [[nodiscard]] std::optional<std::string> IsolatedPath() const;
  [[nodiscard]] std::string ReadIsolated() const;
  [[nodiscard]] bool SaveIsolated(const BufferedActions& buffer) const;

  Host& host;
};

}  // namespace Vusk::Networking
