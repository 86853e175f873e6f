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

/// The names of the rules that the board uses, in the order of RuleName.
std::vector<std::string> RulesOf(const Level& level);

}  // namespace Vusk::Core
