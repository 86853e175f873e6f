// The insides of the room client, with all that the source file of one of its features needs.
#pragma once

#include "account/account_client.hpp"
#include "account/wire/room_rules.hpp"
#include "app/vusk_app.hpp"
#include "platform/host/host.hpp"
#include "platform/host/waits.hpp"
#include "rooms/client/entry/paid_entry.hpp"
#include "rooms/client/entry/room_entrance.hpp"
#include "rooms/client/invites/link_follower.hpp"
#include "rooms/client/invites/online_counter.hpp"
#include "rooms/client/invites/player_invitations.hpp"
#include "rooms/client/moves/move_buffer.hpp"
#include "rooms/client/queue/cancellation_ledger.hpp"
#include "rooms/client/queue/opponent_search.hpp"
#include "rooms/client/room_client.hpp"
#include "rooms/client/room_protocol.hpp"
#include "rooms/client/server_content.hpp"
#include "rooms/client/session/room_session.hpp"

namespace Vusk::Networking {

// Holds one instance of each room feature and hands each a reference to the whole, so that
// features reach one another through it, as the session does with the move buffer and the search.
// The client and the app are only referred to, not owned, so both must outlive it.
struct RoomFeatures {
  RoomFeatures(RoomClient& face, UI::VuskApp& owner) : client(face), app(owner) {}

  RoomClient& client;
  UI::VuskApp& app;

  // Members are built in the order of their declaration. The two references above are therefore
  // bound before any feature receives *this, but a feature's constructor must not use those
  // declared after it.
  RoomSession session{*this};
  RoomEntrance entrance{*this};
  PaidEntry paidEntry{*this};
  MoveBuffer moves{*this};
  OpponentSearch search{*this};
  CancellationLedger ledger{*this};
  LinkFollower links{*this};
  PlayerInvitations invitations{*this};
  OnlineCounter online{*this};
  ServerContent content{*this};
};

}  // namespace Vusk::Networking
