// The routines of one owner, which end no later than it does.
#pragma once

#include <vector>

#include "platform/host/routine.hpp"

namespace Vusk {

/// Every component has one. Any other object whose routines must stop with it declares one as its last member.
class RoutineGroup {
 public:
  explicit RoutineGroup(Host& home) : host(home) {}
  RoutineGroup(const RoutineGroup&) = delete;
  RoutineGroup& operator=(const RoutineGroup&) = delete;
  ~RoutineGroup() { StopAll(); }

  /// Runs the routine at once, up to its first real wait. An exception that leaves it is logged.
  RoutineHandle Start(Routine routine);
  void StopAll();

 private:
  Host& host;
  std::vector<RoutineHandle> started;
};

}  // namespace Vusk
