// The medals of the player's latest perfect weeks.
#pragma once

#include <vector>

#include "account/wire/weekly_progress.hpp"
#include "platform/scene/ref.hpp"

namespace Vusk::UI {

class Factory;

/// Adds nothing when there are no tokens.
void BuildTokenShelf(const Factory& ui, const Ref<Node>& parent, std::vector<Networking::WeekToken> tokens);

}  // namespace Vusk::UI
