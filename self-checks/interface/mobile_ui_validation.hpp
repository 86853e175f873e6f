// Assertions that drive and inspect the game's real interface.
#pragma once

#include <string>

#include "platform/scene/geometry.hpp"

namespace Vusk::UI {
class VuskApp;
}

namespace Vusk::QA::MobileUiValidation {

/// How much of a caption a label has to be.
enum class Match { Whole, Prefix };

/// Throws CheckFailed with the library's prefix.
void Require(bool condition, const std::string& message);

/// Clicks the open sheet's first active button with that caption, which must take presses.
void PressLabel(const UI::VuskApp& app, const std::string& label, Match match = Match::Whole);

/// The board must show the hint as a white arrow on a dark backing.
void CheckHintArrow(const UI::VuskApp& app);

/// The WCAG relative luminance; alpha is ignored.
double Luminance(Color color);
/// The WCAG contrast ratio, from 1 to 21.
double Contrast(Color first, Color second);

}  // namespace Vusk::QA::MobileUiValidation
