// Which of the optional rules a board brings into play.
#pragma once

#include <string>
#include <vector>

#include "core/puzzle/level.hpp"

namespace Vusk::Core {

namespace RuleName {
inline constexpr const char* Walls = "walls";
inline constexpr const char* Ice = "ice";
inline constexpr const char* Chains = "chains";
inline constexpr const char* Pull = "pull";
inline constexpr const char* Marked = "marked";
}  // namespace RuleName

bool HasChains(const Level& level);
bool HasPull(const Level& level);
bool HasMarks(const Level& level);

/// Whether a chip starts on a goal that does not suit it (one of another mark, or any goal while the chip is
/// chained). A goal's ring is drawn beneath the chip on it, so the player could not see that goal.
bool HidesAGoal(const Level& level);

/// The names of the rules that the board uses, in the order of RuleName.
std::vector<std::string> RulesOf(const Level& level);

}  // namespace Vusk::Core
