// The base of every feature of the application: what its screens are built with, and the state that they all share.
#pragma once

#include <functional>
#include <string>

#include "platform/host/routine.hpp"
#include "platform/scene/ref.hpp"

namespace Vusk {
class Button;
class InputField;
class TextLabel;
}  // namespace Vusk

namespace Vusk::QA {
/// The self-checks' way in: a class that they look into names it as a friend.
class Inspector;
}  // namespace Vusk::QA

namespace Vusk::UI {

class Factory;
class Sheets;
class VuskApp;
class VuskGraphic;
struct Palette;
enum class VuskShape;

using Action = std::function<void()>;

/// Stands where a chip id is asked for and there is none.
inline constexpr int NoChip = -1;

/// A controller lives as long as the application, so its callbacks and routines may capture `this`. Its constructor
/// runs while the others are still being made, and must not call them.
class Controller {
 public:
  explicit Controller(VuskApp& owner);
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;

 protected:
  ~Controller() = default;

  /// Runs the routine on the application, at once up to its first wait.
  RoutineHandle Start(Routine routine) const;
  void Toast(const std::string& message) const;

  VuskApp& app;
  Host& host;
  const Factory& ui;
  Sheets& sheets;
  const Palette& palette;
};

}  // namespace Vusk::UI
