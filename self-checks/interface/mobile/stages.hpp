// The stages of the mobile interface suite that stage a state of their own, and put back what they found.
#pragma once

#include <string>

#include "platform/host/routine.hpp"

namespace Vusk::UI {
class VuskApp;
}

namespace Vusk::QA::MobileUiValidation {

/// The suite overwrites the wallet and saves it, so it refuses any save but the one set aside for it.
void RequireIsolatedGuest(const UI::VuskApp& app);

/// The daily gift's cycle, the account gate of hint packs, the board's tools and its hints.
Routine CheckRewardCycleAndActions(UI::VuskApp& app, std::string destination);
/// The workshop, its previews, the arrival effects and the epic chips; then CheckPodium.
Routine CheckCosmetics(UI::VuskApp& app, std::string destination);
/// The top of a made-up leaderboard on every phone size. Leaves the screen at 360 × 800.
Routine CheckPodium(UI::VuskApp& app, std::string destination);

}  // namespace Vusk::QA::MobileUiValidation
