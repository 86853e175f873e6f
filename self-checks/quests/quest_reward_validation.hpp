// Checks of the daily quests' rewards: their claims, their badge and their flights to the balances.
#pragma once

#include <string>

#include "platform/host/routine.hpp"

namespace Vusk::Core {
class ProgressStore;
}

namespace Vusk::UI {
class VuskApp;
}

namespace Vusk::QA::QuestRewardValidation {

/// Adds CheckCloud to the cloud scenario.
inline constexpr const char* CloudFlag = "--vusk-quest-reward-smoke";
inline constexpr const char* CloudPassFile = "v012-quest-rewards-cloud-passed.txt";
inline constexpr const char* GuestPassFile = "v012-quest-rewards-guest-passed.txt";

/// The guest path, on an isolated save, which it puts back however it ends.
Routine CheckGuest(UI::VuskApp& app, std::string destination);
/// The cloud path, on the disposable account that is signed in at a loopback server.
Routine CheckCloud(UI::VuskApp& app, std::string destination);

/// The save's JSON must be the expected text. If it is not, what differs is listed in a file named after the prefix.
void AssertIsolatedSaveRestored(const Host& host, const Core::ProgressStore& progress, const std::string& expected,
                                const std::string& destination, const std::string& prefix);

}  // namespace Vusk::QA::QuestRewardValidation
