// The bodies and replies with which a room is created, looked at, joined and played in.
#pragma once

#include <optional>
#include <string>

#include "account/wire/room_snapshot.hpp"
#include "base/fields.hpp"

namespace Vusk::Networking {

/// Creates the weekly co-op room.
struct CreateBody {
  std::string mode;
  std::string name;
  std::string event;
  VUSK_FIELDS(mode, name, event)
};

struct OrdinaryCreateBody {
  std::string mode;
  std::string name;
  std::string duelType;
  VUSK_FIELDS(mode, name, duelType)
};

/// The fee and the request id are set only for a paid race.
struct RankedCreateBody {
  std::string mode = RoomMode::Duel;
  std::string name;
  std::string duelType;
  bool ranked = true;
  int entryFee = 0;
  std::string requestId;
  VUSK_FIELDS(mode, name, duelType, ranked, entryFee, requestId)
};

/// The fee and the request id are set only for a paid join.
struct JoinBody {
  std::string name;
  int entryFee = 0;
  std::string requestId;
  VUSK_FIELDS(name, entryFee, requestId)
};

struct ActionBody {
  std::string type;
  int chipId = -1;
  /// The revision that the action is based on.
  int revision = 0;
  int levelIndex = 0;
  std::string actionId;
  VUSK_FIELDS(type, chipId, revision, levelIndex, actionId)
};

/// The reply to a create or a join.
struct RoomEnvelope {
  std::string token;
  std::optional<RoomSnapshot> room;
  /// The account's economy after the stake.
  std::optional<Core::EconomyState> economy;
  VUSK_FIELDS(token, room, economy)
};

struct RoomPreview {
  std::string code;
  std::string mode;
  std::string duelType;
  std::string status;
  bool ranked = false;
  int entryFee = 0;
  int prize = 0;
  VUSK_FIELDS(code, mode, duelType, status, ranked, entryFee, prize)
};

struct ApiConfig {
  std::string defaultTheme;
  VUSK_FIELDS(defaultTheme)
};

}  // namespace Vusk::Networking
