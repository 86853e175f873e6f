// The journal of one attempt at a level, which the server replays to verify it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "account/wire/runs.hpp"
#include "base/fields.hpp"

namespace Vusk::Networking {

inline constexpr std::size_t MaxActionsBeforeHint = MaxActions - 2;

struct RunJournal {
  std::string owner;
  /// Empty until the server has opened the run.
  std::string id;
  std::string signature;
  RunStart start;
  std::int64_t expiresAt = 0;
  /// Solved, and waiting to be verified.
  bool finished = false;
  /// A paid hint that has been asked for and not yet answered.
  std::string pendingHintId;
  std::vector<ReplayAction> pendingHintActions;
  std::vector<ReplayAction> actions;
  VUSK_FIELDS(owner, id, signature, start, expiresAt, finished, pendingHintId, pendingHintActions, actions)

  /// Names the journal from its beginning, before the server has given it an id.
  [[nodiscard]] const std::string& Key() const { return start.requestId; }

  /// Whether a hint, and the move that it suggests, would still fit.
  [[nodiscard]] bool HasRoomForHint() const { return actions.size() <= MaxActionsBeforeHint; }

  /// Records a hint where it was asked for, ahead of whatever was done while it was on its way.
  void InsertHint(std::string requestId, std::size_t position);
};

}  // namespace Vusk::Networking
