// The one short message at the bottom of the screen, which removes itself.
#pragma once

#include <string>

#include "platform/host/routine_group.hpp"
#include "platform/scene/ref.hpp"

namespace Vusk::UI {

class Factory;

class Toaster {
 public:
  Toaster(Host& host, const Factory& factory) : ui(factory), removal(host) {}

  /// The safe area that toasts show in. Set once, before the first one.
  Ref<Node> safeRoot;

  /// Replaces the toast on screen, if any.
  void Toast(std::string message);
  void Clear();
  /// Empty when no toast is shown.
  const Ref<Node>& ToastRect() const { return toastRect; }

 private:
  const Factory& ui;
  Ref<Node> toastRect;
  RoutineGroup removal;
};

}  // namespace Vusk::UI
