// Invites another account, by its login, into the room in which the player waits.
#pragma once

#include <string>

#include "account/completions.hpp"
#include "account/flow/answer.hpp"
#include "account/flow/busy_flag.hpp"
#include "account/wire/matchmaking.hpp"
#include "rooms/client/room_feature.hpp"

namespace Vusk::Networking {

/// The login as it is sent: trimmed, in lower case and without leading "@".
std::string InvitedLogin(const std::string& typed);

class PlayerInvitations : RoomFeature {
 public:
  using RoomFeature::RoomFeature;

  [[nodiscard]] bool CanInviteAccountPlayer() const;
  /// The completion is not called when the room or the account session has changed on the way.
  void InvitePlayer(const std::string& username, const std::string& requestId, Completion complete);

 private:
  Answering<bool> SendPlayerInvite(InviteBody invite);

  BusyFlag inviteBusy;
};

}  // namespace Vusk::Networking
