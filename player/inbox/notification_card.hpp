// One notification in the inbox: what kind it is, what it says and what it brought.
#pragma once

#include "platform/scene/ref.hpp"

namespace Vusk::Networking {
struct PlayerNotification;
}

namespace Vusk::UI {

class Factory;

/// The caller appends the action's button, if there is one.
Ref<Node> BuildNotificationCard(const Factory& ui, const Ref<Node>& parent, const Networking::PlayerNotification& item);

/// Whether the beginning of the card is far enough inside the viewport for the player to have seen it.
bool NotificationVisible(const Ref<Node>& card, const Ref<Node>& viewport);

}  // namespace Vusk::UI
