// What the game accepts from the server as an inbox.
#pragma once

#include <functional>
#include <string>

#include "account/wire/notifications.hpp"

namespace Vusk::Networking {

using RoomCodeCheck = std::function<bool(const std::string& roomCode)>;

/// One bad item spoils the whole snapshot.
bool ValidNotificationSnapshot(const NotificationSnapshot& value, const RoomCodeCheck& validRoomCode);

}  // namespace Vusk::Networking
