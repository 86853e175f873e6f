// One finished game in the player's history.
#pragma once

#include "platform/scene/ref.hpp"

namespace Vusk::Networking {
struct PlayerHistoryItem;
}

namespace Vusk::UI {

class Factory;

void BuildProfileHistoryCard(const Factory& ui, const Ref<Node>& parent, const Networking::PlayerHistoryItem& item);

}  // namespace Vusk::UI
