// The move journal of a task that a guest solved, kept so that an account can take the result over later.
#pragma once

#include <string>
#include <vector>

#include "base/fields.hpp"

namespace Vusk::Core {

namespace TaskKind {
inline constexpr const char* Campaign = "campaign";
inline constexpr const char* Expedition = "expedition";
inline constexpr const char* Daily = "daily";
}  // namespace TaskKind

namespace ActionType {
inline constexpr const char* Move = "move";
inline constexpr const char* Undo = "undo";
inline constexpr const char* Hint = "hint";
inline constexpr const char* Reset = "reset";
}  // namespace ActionType

inline constexpr int MaxJournalActions = 300;

struct GuestAction {
  std::string type;
  int chipId = -1;

  VUSK_FIELDS(type, chipId)
  bool operator==(const GuestAction&) const = default;
};

struct GuestReplay {
  std::string kind;
  int levelId = 0;
  std::vector<GuestAction> actions;

  VUSK_FIELDS(kind, levelId, actions)
  bool operator==(const GuestReplay&) const = default;
};

}  // namespace Vusk::Core
