// The stages of the preparation suite and what they share. None puts back what it changes: the suite does that.
#pragma once

#include <string>

#include "self-checks/interface/mobile_ui_validation.hpp"

namespace Vusk::QA::PreparationValidation {

using MobileUiValidation::Capture;
using MobileUiValidation::Press;

/// Throws CheckFailed with the suite's prefix.
void Require(bool condition, const std::string& message);

/// Each tab of the open workshop must hold its caption on one readable line, and be large enough to tap.
void CheckShopCategoryLabels(const UI::VuskApp& app);

Routine CheckAdChoices(UI::VuskApp& app, std::string destination);
Routine CheckQuestCards(UI::VuskApp& app, std::string destination);
Routine CheckLateVictoryReward(UI::VuskApp& app, std::string destination);

Routine CheckShapes(UI::VuskApp& app, std::string destination);
Routine CheckSpecialCells(UI::VuskApp& app, std::string destination);

Routine CheckCompactShortcuts(UI::VuskApp& app, std::string destination);

}  // namespace Vusk::QA::PreparationValidation
