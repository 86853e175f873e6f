// What the suites read from the running game and stage in it.
#pragma once

#include <array>
#include <string>

#include "core/economy/economy_state.hpp"
#include "platform/host/routine.hpp"
#include "platform/scene/geometry.hpp"
#include "platform/scene/ref.hpp"

namespace Vusk {
class Button;
}

namespace Vusk::UI {
class VuskApp;
}

namespace Vusk::QA {

/// The screens on which layouts are judged, in pixels.
inline constexpr std::array<Vec2, 3> PhoneSizes{Vec2{360, 640}, Vec2{360, 800}, Vec2{430, 932}};

/// "360x640".
std::string SizeName(Vec2 size);
/// Takes effect with the next frame.
void SetScreenSize(const UI::VuskApp& app, Vec2 size);
void ForceLayout(const UI::VuskApp& app);

/// Whether a guest is playing, on the save that the launch arguments name.
bool IsIsolatedGuest(const UI::VuskApp& app);
/// The Moscow date that many days from now on the device's clock.
std::string GameDay(const UI::VuskApp& app, int daysAhead = 0);

/// Of the wallet in use.
Core::WalletBalance Balance(const UI::VuskApp& app);
Core::WalletBalance Plus(Core::WalletBalance balance, int coins, int hints);
bool Owns(const UI::VuskApp& app, const std::string& cosmeticId);
/// Whether the press of a buy button has led a guest to the account sheet, with nothing paid and nothing gained.
bool MetAccountGate(const UI::VuskApp& app, const std::string& cosmeticId, int coins);
/// Taps the button where a finger would (see harness/finger.hpp). Throws CheckFailed, which names it, unless the tap
/// presses it.
void PressButton(const UI::VuskApp& app, const Ref<Button>& button, const std::string& name);
/// Taps a button that is meant to refuse the tap, to show that nothing follows. Throws unless the tap lands on it.
void TapRefusing(const UI::VuskApp& app, const Ref<Button>& button, const std::string& name);
/// Presses the shop card's first button whose caption begins so. False, with no tap, unless it takes presses.
[[nodiscard]] bool TryPressCosmetic(const UI::VuskApp& app, const std::string& cosmeticId, const std::string& action);
/// The first button of the quest's card on the open sheet.
Ref<Button> ClaimButton(const UI::VuskApp& app, const std::string& questId);

/// False when the board is still busy after that long.
RoutineOf<bool> BoardSettles(const UI::VuskApp& app, double seconds = 20);

/// Writes a pass file that says what was proved, and logs the line.
void DeclarePassed(const UI::VuskApp& app, const std::string& path, const std::string& summary,
                   const std::string& line);

}  // namespace Vusk::QA
