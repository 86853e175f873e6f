// The link that invites a friend into a room: how it is written, and the one parser that reads it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/build_settings.hpp"

namespace Vusk::Networking {

std::string InviteLink(const std::string& code, const BuildSettings& build);
/// The code, in upper case, of "/join/CODE" or "/?room=CODE" on the game's web host; nothing for any other text.
std::optional<std::string> RoomCodeOfLink(std::string_view link, const BuildSettings& build);

}  // namespace Vusk::Networking
