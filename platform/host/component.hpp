// A long-lived part of the game that the host calls back.
#pragma once

#include "platform/host/routine_group.hpp"

namespace Vusk {

/// Made by Host::Add, and alive until the host ends. The constructor is its start-up and may add other components.
class Component {
 public:
  explicit Component(Host& home) : host(home), routines(home) {}
  virtual ~Component() = default;

  /// Runs the routine at once, up to its first real wait. An exception that leaves it is logged.
  RoutineHandle Start(Routine routine) { return routines.Start(std::move(routine)); }
  void StopAllRoutines() { routines.StopAll(); }

  /// Once, before the first frame step, when the components added with it all exist.
  virtual void OnStart() {}
  virtual void OnFrame() {}
  /// After every frame step and the waiting routines, before layout.
  virtual void OnLateFrame() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  /// While every component, routine and node is still alive.
  virtual void OnDestroy() {}

  Host& host;
  /// A disabled component gets no callback but OnDestroy; its routines go on.
  bool enabled = true;

 private:
  RoutineGroup routines;
};

}  // namespace Vusk
