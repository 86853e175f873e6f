// The last storm run that the server sent, and what follows from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "account/wire/storm.hpp"

namespace Vusk::UI {

inline constexpr int StormRulesVersion = 2;

class StormState {
 public:
  StormState() = default;
  /// A run without an id is no run, and a room that cannot be drawn counts as not sent yet.
  explicit StormState(std::optional<Networking::StormRun> served);

  explicit operator bool() const { return stormRun.has_value(); }
  /// Only while a run is held.
  const Networking::StormRun& operator*() const { return stormRun.value(); }
  const Networking::StormRun* operator->() const { return &stormRun.value(); }

  [[nodiscard]] bool Is(const char* status) const { return stormRun && stormRun->status == status; }
  /// Whether there is a run that has not ended.
  [[nodiscard]] bool UnderWay() const;
  /// Whether the rules with gusts and points apply: they do unless a run of the first version is held.
  [[nodiscard]] bool StormV2() const { return !stormRun || stormRun->rulesVersion >= StormRulesVersion; }
  [[nodiscard]] int StormForkCount() const;
  [[nodiscard]] int Revision() const { return stormRun ? stormRun->revision : 0; }
  /// Whether the server sent a board that fails the rules' own checks, and which was dropped.
  [[nodiscard]] bool UnplayableBoard() const { return unplayableBoard; }
  /// Only while a run is held.
  [[nodiscard]] std::int64_t RemainingMs(std::int64_t now) const;
  /// The id of the room's level; "" without one.
  [[nodiscard]] std::string LevelKey() const;
  /// Changes whenever the screen must be built anew.
  [[nodiscard]] std::string StormViewKey() const;

 private:
  std::optional<Networking::StormRun> stormRun;
  bool unplayableBoard = false;
};

}  // namespace Vusk::UI
