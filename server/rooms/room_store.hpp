// The tables of rooms, their boards and the tokens of their seats.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/rooms/room.hpp"

namespace Vusk::Server {
class Database;
}

namespace Vusk::Server::Rooms {

class RoomStore {
 public:
  explicit RoomStore(Database& storage);

  void Add(const Room& room, std::vector<Core::Level> boards);
  void Update(const Room& room, std::int64_t dueAt);
  void Remove(const Room& room);

  [[nodiscard]] std::optional<Room> WithCode(const std::string& code) const;
  [[nodiscard]] std::optional<Room> WithId(const std::string& id) const;
  [[nodiscard]] std::vector<Room> Due(std::int64_t now) const;
  /// Without its solution.
  [[nodiscard]] Core::Level Board(const Room& room, int levelIndex) const;

  void NoteEntry(const Room& room, const std::string& accountId);
  /// Those that it has left included, for as long as they are kept.
  [[nodiscard]] std::vector<Room> EnteredBy(const std::string& accountId) const;

  void AddToken(const Room& room, int seat, std::string_view token);
  [[nodiscard]] std::optional<int> SeatWithToken(const Room& room, std::string_view token) const;

 private:
  Database& database;
};

}  // namespace Vusk::Server::Rooms
