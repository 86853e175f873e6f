// One entry of the journal from which the server replays an attempt.
#pragma once

#include <string>

#include "base/fields.hpp"
#include "core/progress/guest_replay.hpp"

namespace Vusk::Networking {

/// The most actions that one journal may hold.
inline constexpr int MaxActions = Core::MaxJournalActions;

struct ReplayAction {
  /// One of Core::ActionType.
  std::string type;
  /// Of a hint: the request that paid for it.
  std::string requestId;
  /// Of a move: the chip that was tapped.
  int chipId = -1;
  VUSK_FIELDS(type, requestId, chipId)

  bool operator==(const ReplayAction&) const = default;
};

}  // namespace Vusk::Networking
