// Presses the game's buttons as a player's finger does: at their centre, through the scene's own hit test and pointer
// routing. So a scenario cannot press a button that is hidden, refuses presses or lies under something else.
#pragma once

#include <string>

#include "platform/scene/ref.hpp"

namespace Vusk {
class Button;
class Scene;
}  // namespace Vusk

namespace Vusk::QA {

/// Why a tap at the button's centre, once its scroll view has brought it into view, would not land on it; "" when it
/// would. It may land on a button that refuses presses.
std::string WhyUnreachable(Scene& scene, const Ref<Button>& button);
/// The same, and also "does not take presses" for a button that would refuse the tap.
std::string WhyNotPressed(Scene& scene, const Ref<Button>& button);
/// The message of a press that could not be made: the button's name and the reason.
std::string Unpressed(const std::string& name, const std::string& reason);

/// Taps the button's centre, where WhyUnreachable has found it.
void TapCentre(Scene& scene, const Ref<Button>& button);
/// Taps the button's centre. Throws CheckFailed, with no tap, unless the tap would press it.
void Press(Scene& scene, const Ref<Button>& button, const std::string& name);

}  // namespace Vusk::QA
