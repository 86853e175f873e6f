// Keeps a host's started routines and resumes those whose wait is over.
#pragma once

#include <memory>
#include <vector>

#include "platform/host/routine.hpp"

namespace Vusk {

class Scheduler {
 public:
  explicit Scheduler(Host& owner) : host(owner) {}
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  /// Adds the routine to the group and then runs it up to its first real wait.
  RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& group);
  /// Resumes, in the order they started, the routines that wait at this phase.
  void Resume(RoutineDetail::Phase phase);
  /// Stops every routine, and refuses those that scope guards or destructors start afterwards.
  void Close();

 private:
  void Run(RoutineDetail::Strand& strand);

  Host& host;
  std::vector<std::shared_ptr<RoutineDetail::Strand>> strands;
  bool closed = false;
};

}  // namespace Vusk
