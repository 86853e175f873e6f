// What a board can hold beyond plain pushing.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <string_view>

namespace Vusk::Core {
struct Level;
}

namespace Vusk::Authoring {

/// In the order in which the campaign teaches them.
enum class Mechanic { Walls, Ice, Chains, Pull, Marks };

using Mechanics = std::set<Mechanic>;

inline constexpr std::array AllMechanics{Mechanic::Walls, Mechanic::Ice, Mechanic::Chains, Mechanic::Pull,
                                         Mechanic::Marks};

/// The mechanic that a level's `requiredRules` calls so.
std::optional<Mechanic> MechanicNamed(std::string_view rule);

Mechanics MechanicsOf(const Core::Level& level);
/// The same board with its walls or ice cleared away, or its chips unchained, all pushing or unmarked.
Core::Level Without(Core::Level level, Mechanic mechanic);

}  // namespace Vusk::Authoring
