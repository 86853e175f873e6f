// The suite of a guest's offers, quests, chip shapes, special cells, late rewards and home shortcuts.
#pragma once

#include <string>

#include "platform/host/routine.hpp"

namespace Vusk::UI {
class VuskApp;
}

namespace Vusk::QA::PreparationValidation {

inline constexpr const char* PassFile = "v012-preparation-ui-passed.txt";

/// The whole suite, on an isolated guest save, which it puts back however it ends. It sends no request.
Routine Check(UI::VuskApp& app, std::string destination);

}  // namespace Vusk::QA::PreparationValidation
