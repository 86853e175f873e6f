/*
 * Keeps rooms as JSON text, with the id, the code and the due time repeated in columns that
 * queries can search. Boards, token hashes and entries have tables of their own that refer to the
 * room's row, so that row has to be added first, and they are declared to be deleted with it.
 * Reads hand back separate Room values: a change to one is stored only by calling Update.
 */
#include "server/rooms/room_store.hpp"

#include "base/lists.hpp"
#include "server/accounts/secrets.hpp"
#include "server/storage/database.hpp"
#include "server/storage/stored.hpp"

namespace Vusk::Server::Rooms {
namespace {

// No matching row stays an empty optional, so only text that was found is parsed.
std::optional<Room> Read(const std::optional<std::string>& json) {
  return json ? std::optional(FromStored<Room>(*json)) : std::nullopt;
}

std::vector<Room> ReadAll(const std::vector<std::string>& texts) {
  std::vector<Room> rooms;
  rooms.reserve(texts.size());
  for (const std::string& json : texts) {
    rooms.push_back(FromStored<Room>(json));
  }
  return rooms;
}

}  // namespace

RoomStore::RoomStore(Database& storage) : database(storage) {
  // A token's key is the room and the hash, not the seat: one seat may have several tokens, but
  // within a room a hash leads to one seat.
  database.Migrate("rooms", {R"(
    CREATE TABLE rooms (
      id TEXT PRIMARY KEY,
      code TEXT NOT NULL UNIQUE,
      due_at INTEGER NOT NULL,
      json TEXT NOT NULL
    ) STRICT;
    CREATE INDEX rooms_by_due ON rooms (due_at);
    CREATE TABLE room_boards (
      room_id TEXT NOT NULL REFERENCES rooms ON DELETE CASCADE,
      level_index INTEGER NOT NULL,
      json TEXT NOT NULL,
      PRIMARY KEY (room_id, level_index)
    ) STRICT;
    CREATE TABLE room_tokens (
      room_id TEXT NOT NULL REFERENCES rooms ON DELETE CASCADE,
      token_hash TEXT NOT NULL,
      seat INTEGER NOT NULL,
      PRIMARY KEY (room_id, token_hash)
    ) STRICT, WITHOUT ROWID;
    CREATE TABLE room_entries (
      room_id TEXT NOT NULL REFERENCES rooms ON DELETE CASCADE,
      account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
      PRIMARY KEY (room_id, account_id)
    ) STRICT, WITHOUT ROWID;
    CREATE INDEX room_entries_by_account ON room_entries (account_id))"});
}

// The boards are taken by value, so clearing the solutions leaves the caller's own levels whole if
// it passed a copy. A board's place in the vector, from 0, becomes its level_index.
void RoomStore::Add(const Room& room, std::vector<Core::Level> boards) {
  // Until the first Update the room is due when it expires.
  database.Run("INSERT INTO rooms VALUES (?, ?, ?, ?)", room.id, room.code, room.expiresAt, ToJson(room));
  for (int index = 0; index < Count(boards); ++index) {
    boards[index].solution.clear();
    database.Run("INSERT INTO room_boards VALUES (?, ?, ?)", room.id, index, ToJson(boards[index]));
  }
}

// The code column is not rewritten, so a room must keep the code it was added with, or WithCode
// would still look under the old one.
void RoomStore::Update(const Room& room, std::int64_t dueAt) {
  database.Run("UPDATE rooms SET due_at = ?, json = ? WHERE id = ?", dueAt, ToJson(room), room.id);
}

void RoomStore::Remove(const Room& room) {
  database.Run("DELETE FROM rooms WHERE id = ?", room.id);
}

std::optional<Room> RoomStore::WithCode(const std::string& code) const {
  return Read(database.Value<std::string>("SELECT json FROM rooms WHERE code = ?", code));
}

std::optional<Room> RoomStore::WithId(const std::string& id) const {
  return Read(database.Value<std::string>("SELECT json FROM rooms WHERE id = ?", id));
}

// The bound is inclusive: a room due at 5000 is returned when now is 5000. It is returned again on
// later calls until Update moves its due time or Remove deletes it.
std::vector<Room> RoomStore::Due(std::int64_t now) const {
  return ReadAll(database.Values<std::string>("SELECT json FROM rooms WHERE due_at <= ? ORDER BY due_at", now));
}

Core::Level RoomStore::Board(const Room& room, int levelIndex) const {
  const auto json = database.Value<std::string>("SELECT json FROM room_boards WHERE room_id = ? AND level_index = ?",
                                                room.id, levelIndex);
  // Throws std::bad_optional_access if the room has no board with this index.
  return FromStored<Core::Level>(json.value());
}

// The pair is the primary key and conflicts are not ignored here, so note an account only once for
// a room.
void RoomStore::NoteEntry(const Room& room, const std::string& accountId) {
  database.Run("INSERT INTO room_entries VALUES (?, ?)", room.id, accountId);
}

std::vector<Room> RoomStore::EnteredBy(const std::string& accountId) const {
  return ReadAll(database.Values<std::string>(
      "SELECT json FROM room_entries JOIN rooms ON rooms.id = room_id WHERE account_id = ?", accountId));
}

// A token that the room already knows keeps its first seat, even when another is passed.
void RoomStore::AddToken(const Room& room, int seat, std::string_view token) {
  database.Run("INSERT INTO room_tokens VALUES (?, ?, ?) ON CONFLICT DO NOTHING", room.id, TokenHash(token), seat);
}

// Only hashes are stored, so the token has to be hashed here just as in AddToken.
std::optional<int> RoomStore::SeatWithToken(const Room& room, std::string_view token) const {
  return database.Value<int>("SELECT seat FROM room_tokens WHERE room_id = ? AND token_hash = ?", room.id,
                             TokenHash(token));
}

}  // namespace Vusk::Server::Rooms
