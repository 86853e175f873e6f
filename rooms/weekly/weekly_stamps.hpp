// What the solo album and the team album of a week have in common: ten numbered stamps, and their wording.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/ref.hpp"
#include "ui/colors.hpp"

namespace Vusk::UI {

class Factory;
struct Palette;

inline constexpr Color PerfectStampInk = Hex("92712f");
inline constexpr const char* TokenAlreadyOwnedText = "Памятный жетон этой недели уже в твоей коллекции.";

/// From worst to best.
enum class Stamp { Unsolved, Solved, Perfect };

Color StampFill(Stamp stamp, const Palette& palette);

/// Adds two rows of that name, and has `build` add the tile of each level, counted from 0, to its row.
void BuildStampRows(const Factory& ui, const Ref<Node>& parent, const std::string& name,
                    const std::function<void(const Ref<Node>& row, int levelIndex)>& build);

}  // namespace Vusk::UI
