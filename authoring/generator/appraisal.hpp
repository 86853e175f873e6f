// The generator's taste: points for what makes a board worth playing.
#pragma once

#include <optional>

#include "authoring/generator/survey.hpp"

namespace Vusk::Authoring {

/// Points for what the survey already knows: hard to win by chance, few shortest solutions, a detour.
int RouteScore(const Ending& ending, int par);

/// Points for how the level looks and how its solution plays. Nothing when one of its chips plays no part.
/// Chip ids must be the chips' indexes.
std::optional<int> PlayScore(const Core::Level& level);

}  // namespace Vusk::Authoring
