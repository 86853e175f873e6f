// What the account client needs to know from the application above it.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Vusk::Networking {

struct AccountOwner {
  /// The room client's origin, where there is a room client.
  std::optional<std::string> apiOrigin;
  /// Whether the mode is solo and the game screen is shown. A video hint is offered only then.
  std::function<bool()> soloBoardShown = [] { return true; };
  /// Whether a link is an invitation to a room. An inbox that holds any other invitation is refused.
  std::function<bool(const std::string& url)> isRoomInvite = [](const std::string&) { return true; };
};

}  // namespace Vusk::Networking
