/*
 * Remembers the result of each stored command under its owner and request id, so that a repeated
 * request can be answered with the first result. A hash of the subject is kept beside it to tell a
 * repeat from another action under the same id.
 */
#include "server/storage/receipts.hpp"

#include "account/wire/command_id.hpp"
#include "base/digest.hpp"
#include "server/http/refusal.hpp"
#include "server/storage/database.hpp"

namespace Vusk::Server {

void RequireRequestId(std::string_view requestId) {
  if (!Networking::ValidCommandId(requestId)) {
    throw InvalidRequest();
  }
}

Receipts::Receipts(Database& storage) : database(storage) {
  database.Migrate("receipts", {R"(
    CREATE TABLE receipts (
      owner TEXT NOT NULL,
      request_id TEXT NOT NULL,
      subject_hash TEXT NOT NULL,
      result TEXT NOT NULL,
      PRIMARY KEY (owner, request_id)
    ) STRICT, WITHOUT ROWID)"});
}

// Afterwards the owner's old request ids count as new again.
void Receipts::Forget(const std::string& owner) {
  database.Run("DELETE FROM receipts WHERE owner = ?", owner);
}

std::optional<std::string> Receipts::Find(const Command& command) const {
  RequireRequestId(command.requestId);
  const auto row = database.Row<std::string, std::string>(
      "SELECT subject_hash, result FROM receipts WHERE owner = ? AND request_id = ?", command.owner, command.requestId);
  if (!row) {
    return std::nullopt;
  }
  const auto& [subjectHash, result] = *row;
  // The same id with a different subject is refused, rather than answered with a result that
  // belongs to another action.
  if (subjectHash != Sha256Hex(command.subject)) {
    throw Refusal(Status::Conflict, "request_reused", "Этот номер запроса уже использован для другого действия.");
  }
  return result;
}

void Receipts::Store(const Command& command, const std::string& result) {
  // A plain INSERT, so storing the same owner and id again fails on the primary key and the first
  // result stays.
  database.Run("INSERT INTO receipts VALUES (?, ?, ?, ?)", command.owner, command.requestId, Sha256Hex(command.subject),
               result);
}

}  // namespace Vusk::Server
