// The rules that a quest's reward obeys on the guest path and on the cloud path alike.
#pragma once

#include <string>

#include "platform/scene/ref.hpp"

namespace Vusk::UI {
class VuskApp;
}

namespace Vusk::QA::QuestRewardValidation {

inline constexpr const char* FlyingCoin = "QuestFlyingCoin ";
inline constexpr const char* FlyingHint = "QuestFlyingHint ";

/// Throws CheckFailed with the library's prefix.
void Require(bool condition, const std::string& message);

/// The account client must accept a real receipt and no other.
void ReceiptValidation(const UI::VuskApp& app);
/// The home screen's shortcut must offer that many rewards.
void Badge(const UI::VuskApp& app, int expected);
/// Icons of just those kinds must be in flight, and no more of them than the maximum.
void Flights(const UI::VuskApp& app, bool coins, bool hints, int maximum);
/// Empty while nothing flies.
Ref<Node> FlightLayer(const UI::VuskApp& app);

/// Opens the quest sheet and clicks the quest's card.
void Claim(const UI::VuskApp& app, const std::string& questId);
/// Writes the screen, as it is now, into the folder.
void Capture(const UI::VuskApp& app, const std::string& destination, const std::string& file);

}  // namespace Vusk::QA::QuestRewardValidation
