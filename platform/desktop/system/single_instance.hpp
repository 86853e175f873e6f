// One game for each data folder, and the hand-over of a link from a later launch.
#pragma once

#include <optional>
#include <string>

#include "platform/desktop/system/descriptor.hpp"

namespace Vusk {

/// The first game holds a lock on the folder, which the system releases however the process ends, and listens on a
/// socket inside it, which only the user can reach.
class SingleInstance {
 public:
  /// Takes the folder, or hands the link (which may be empty) to the game that has it. Throws std::runtime_error when
  /// neither can be done.
  SingleInstance(const std::string& dataFolder, const std::string& link);
  ~SingleInstance();

  [[nodiscard]] bool IsFirst() const { return first; }
  /// The link of the next later launch, "" for one without a link; nothing when there was no launch.
  [[nodiscard]] std::optional<std::string> NextLaunch() const;

 private:
  bool TakeFolder();
  [[nodiscard]] bool HandOver(const std::string& link) const;

  Descriptor folder;
  Descriptor channel;
  bool first = false;
};

}  // namespace Vusk
