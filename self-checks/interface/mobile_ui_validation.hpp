// Assertions that drive and inspect the game's real interface, and the suite that judges a guest's screens with them.
#pragma once

#include <string>

#include "platform/host/routine.hpp"
#include "self-checks/interface/kit/scene_search.hpp"

namespace Vusk::UI {
class VuskApp;
class VuskGraphic;
}  // namespace Vusk::UI

namespace Vusk::QA::MobileUiValidation {

inline constexpr const char* PassFile = "mobile-ui-fixes-passed.txt";
inline constexpr const char* CosmeticPassFile = "cosmetic-ui-passed.txt";
inline constexpr const char* PodiumPassFile = "podium-layout-passed.json";

/// Throws CheckFailed with the library's prefix.
void Require(bool condition, const std::string& message);

/// Taps, where a finger would, the open sheet's first active button with that caption, which must take the tap.
void PressLabel(const UI::VuskApp& app, const std::string& label, Match match = Match::Whole);
/// PressLabel, and a frame for the press to show.
Routine Press(const UI::VuskApp& app, std::string label, Match match = Match::Whole);
/// The same for the action of a shop card, by the beginning of its caption.
Routine PressCosmetic(const UI::VuskApp& app, std::string id, std::string expectedAction);

/// The board must show the hint as a white arrow on a dark backing.
void CheckHintArrow(const UI::VuskApp& app);
/// The open sheet must be a receipt with a picture and an amount for each of the two that is above zero.
void CheckReceipt(const UI::VuskApp& app, int coins, int hints);
/// The faces of the chips below the root that are drawn with their material's shading.
std::vector<Ref<UI::VuskGraphic>> ShadedFaces(const Ref<Node>& root);

/// Writes the screen, as this frame leaves it, into the folder.
Routine Capture(const UI::VuskApp& app, std::string destination, std::string file);

/// The whole suite, on an isolated guest save, which it leaves on the home screen.
Routine Check(UI::VuskApp& app, std::string destination);

}  // namespace Vusk::QA::MobileUiValidation
