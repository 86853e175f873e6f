// Checks of the daily quests' rewards: their claims, their badge and their flights to the balances.
#pragma once

#include <string>

#include "platform/host/routine.hpp"

namespace Vusk::UI {
class VuskApp;
}

namespace Vusk::QA::QuestRewardValidation {

/// Adds CheckCloud to the cloud scenario.
inline constexpr const char* CloudFlag = "--vusk-quest-reward-smoke";
inline constexpr const char* CloudPassFile = "v012-quest-rewards-cloud-passed.txt";

/// The cloud path, on the disposable account that is signed in at a loopback server.
Routine CheckCloud(UI::VuskApp& app, std::string destination);

}  // namespace Vusk::QA::QuestRewardValidation
