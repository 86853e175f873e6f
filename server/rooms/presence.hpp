// When each seat was last heard from. It is kept in memory, so that a poll writes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "server/rooms/match.hpp"
#include "server/server_time.hpp"

namespace Vusk::Server::Rooms {

class Presence {
 public:
  explicit Presence(const ServerTime& serverTime) : time(serverTime), startedAt(serverTime.Now()) {}

  void Note(const Room& room, int seat) { heard[room.SeatKey(seat)] = time.Now(); }
  void Forget(const Room& room, int seat) { heard.erase(room.SeatKey(seat)); }

  /// Never earlier than the server's start: nobody is to blame for the time that it was down.
  [[nodiscard]] LastSeen Of(const Room& room) const { return {Of(room, 0), Of(room, 1)}; }

 private:
  [[nodiscard]] std::int64_t Of(const Room& room, int seat) const {
    const auto found = heard.find(room.SeatKey(seat));
    return found == heard.end() ? startedAt : found->second;
  }

  const ServerTime& time;
  std::int64_t startedAt;
  std::unordered_map<std::string, std::int64_t> heard;
};

}  // namespace Vusk::Server::Rooms
