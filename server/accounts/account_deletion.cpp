/*
 * Handles the deletion request in two stages with a slow password check between them. Begin
 * validates the request and hands the password to the gate, and Finish erases the account and
 * records the deletion. Both look for a receipt first, so a repeated request gets the recorded
 * answer instead of a second deletion. The deletions table does not reference accounts, so its
 * rows outlive the account.
 */
#include "server/accounts/account_deletion.hpp"

#include "account/wire/credentials.hpp"
#include "account/wire/deletion.hpp"
#include "server/http/call.hpp"
#include "server/http/router.hpp"
#include "server/services.hpp"

namespace Vusk::Server {

namespace DeletionError = Networking::DeletionError;

// Keeps a reference to the feature list, not a copy, so the list must outlive this object and
// features added to it later are released too.
AccountDeletion::AccountDeletion(Services& shared, const std::vector<std::unique_ptr<Feature>>& allFeatures)
    : services(shared), features(allFeatures) {
  services.database.Migrate("deletions", {R"(
    CREATE TABLE deletions (
      token_hash TEXT PRIMARY KEY,
      request_id TEXT NOT NULL,
      deleted_at INTEGER NOT NULL
    ) STRICT, WITHOUT ROWID)"});
}

void AccountDeletion::AddRoutes(Router& router) {
  router.Post("/api/account/delete", this, &AccountDeletion::Begin);
}

Outcome AccountDeletion::Begin(const Call& call) {
  const auto body = call.Body<Networking::DeletionBody>();
  // Has to come before Require: once the deletion is done the session is gone, and a retry would
  // get a 401.
  if (const auto receipt = Receipt(call.bearer, body.requestId)) {
    return *receipt;
  }
  const Account account = services.accounts.Require(call);
  RequireRequestId(body.requestId);
  if (!body.confirm) {
    throw Refusal(Status::BadRequest, DeletionError::Confirmation, "Подтверди удаление аккаунта.");
  }
  if (!Networking::PasswordAccepted(Networking::AuthKind::Login, body.password)) {
    throw Refusal(Status::BadRequest, DeletionError::PasswordInvalid, "Введи текущий пароль аккаунта.");
  }
  return services.passwords.Check(account.username, body.password, services.accounts.PasswordOf(account.id),
                                  [this, token = call.bearer, requestId = body.requestId](bool correct) {
                                    return Finish(token, requestId, correct);
                                  });
}

Reply AccountDeletion::Finish(const std::string& token, const std::string& requestId, bool passwordCorrect) {
  if (const auto receipt = Receipt(token, requestId)) {
    return *receipt;  // A copy of this request got here first.
  }
  // Looked up again because the session may have ended during the password check. A second
  // deletion with another request id also stops here, since Erase took the session.
  const auto account = services.accounts.WithToken(token);
  if (!account) {
    throw AccountRequired();
  }
  if (!passwordCorrect) {
    throw Refusal(Status::Forbidden, DeletionError::PasswordIncorrect, "Пароль не подошёл.");
  }
  Erase(account->id);
  services.database.Run("INSERT INTO deletions VALUES (?, ?, ?)", TokenHash(token), requestId, services.time.Now());
  return Receipt(token, requestId).value();
}

std::optional<Reply> AccountDeletion::Receipt(const std::string& token, const std::string& requestId) const {
  const auto deletedAt = services.database.Value<std::int64_t>(
      "SELECT deleted_at FROM deletions WHERE token_hash = ? AND request_id = ?", TokenHash(token), requestId);
  if (!deletedAt) {
    return std::nullopt;
  }
  return Ok(Networking::DeletionReceipt{.deleted = true, .requestId = requestId, .deletedAt = *deletedAt});
}

// The account row goes last, because deleting it cascades to rows that the earlier steps may still
// need.
void AccountDeletion::Erase(const std::string& accountId) {
  for (const auto& feature : features) {
    feature->ReleaseAccount(accountId);
  }
  services.ledger.Close(accountId);
  services.receipts.Forget(accountId);
  services.accounts.Delete(accountId);
}

}  // namespace Vusk::Server
