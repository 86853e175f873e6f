/*
 * Turns the rule names of a level into mechanics, and takes a single mechanic out of a copy of a
 * level.
 */
#include "authoring/generator/mechanic.hpp"

#include "core/puzzle/level_rules.hpp"

namespace Vusk::Authoring {

std::optional<Mechanic> MechanicNamed(std::string_view rule) {
  using namespace Core::RuleName;
  // In the order of AllMechanics, because the index found here picks the entry there.
  constexpr std::array<std::string_view, AllMechanics.size()> Rules{Walls, Ice, Chains, Pull, Marked};
  for (std::size_t index = 0; index < Rules.size(); ++index) {
    if (Rules[index] == rule) {
      return AllMechanics[index];
    }
  }
  return std::nullopt;
}

Mechanics MechanicsOf(const Core::Level& level) {
  Mechanics mechanics;
  for (const std::string& rule : Core::RulesOf(level)) {
    // value() throws on a rule that MechanicNamed does not know, rather than passing over it.
    mechanics.insert(MechanicNamed(rule).value());
  }
  return mechanics;
}

Core::Level Without(Core::Level level, Mechanic mechanic) {
  const auto setAll = [](auto& list, auto member, const auto& value) {
    for (auto& entry : list) {
      entry.*member = value;
    }
  };
  switch (mechanic) {
    case Mechanic::Walls:
      level.walls.clear();
      break;
    case Mechanic::Ice:
      level.ice.clear();
      break;
    case Mechanic::Chains:
      setAll(level.chips, &Core::Chip::locked, 0);
      break;
    case Mechanic::Pull:
      setAll(level.chips, &Core::Chip::kind, Core::ChipKind::Push);
      break;
    case Mechanic::Marks:
      // Chips and goals lose their marks together; clearing one side alone would leave marks with
      // nothing to match.
      setAll(level.chips, &Core::Point::mark, 0);
      setAll(level.goals, &Core::Point::mark, 0);
      break;
  }
  return level;
}

}  // namespace Vusk::Authoring
