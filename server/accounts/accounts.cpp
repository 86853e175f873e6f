/*
 * Stores accounts, their sessions and per-account records, and turns a bearer token into the
 * account behind it. OpenSession hands out the plain token once and stores only its hash, so
 * lookups and CloseSession hash the token they are given before they query. Sessions and records
 * reference the account and disappear with its row.
 */
#include "server/accounts/accounts.hpp"

#include <tuple>

#include "base/text.hpp"
#include "server/http/call.hpp"
#include "server/server_time.hpp"
#include "server/storage/database.hpp"
#include "server/storage/stored.hpp"

namespace Vusk::Server {
namespace {

constexpr std::int64_t SessionLifetime = 180 * MillisPerDay;
constexpr std::size_t MaxDisplayNameLength = 20;

// The query must select exactly id, username and name in that order, because the row fills Account
// by position. No row gives nothing.
template <class... Args>
std::optional<Account> SelectAccount(Database& database, Sql sql, const Args&... args) {
  const auto row = database.Row<std::string, std::string, std::string>(sql, args...);
  return row ? std::optional(std::make_from_tuple<Account>(*row)) : std::nullopt;
}

}  // namespace

std::string CleanDisplayName(std::string_view name) {
  std::u32string codePoints = DecodeUtf8(name);
  std::erase_if(codePoints, [](char32_t codePoint) { return IsControl(codePoint) || IsBidiControl(codePoint); });
  // Trimmed again because the cut can expose a space: 19 letters, a space and "abc" are cut to 20
  // units ending in the space, and the second Trim leaves the 19 letters.
  return Trim(TruncateUtf16(Trim(EncodeUtf8(codePoints)), MaxDisplayNameLength));
}

// An empty owner passes, so a request that names no account is bound only by its token.
void RequireOwner(const Account& account, std::string_view owner) {
  if (!owner.empty() && owner != account.id) {
    throw Refusal(Status::Forbidden, "owner_mismatch", "Этот запрос относится к другому аккаунту.");
  }
}

Accounts::Accounts(Database& storage, const ServerTime& serverTime, Random& source)
    : database(storage), time(serverTime), random(source) {
  database.Migrate("accounts", {R"(
    CREATE TABLE accounts (
      id TEXT PRIMARY KEY,
      username TEXT NOT NULL UNIQUE,
      name TEXT NOT NULL,
      password_hash TEXT NOT NULL
    ) STRICT;
    CREATE TABLE sessions (
      token_hash TEXT PRIMARY KEY,
      account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
      expires_at INTEGER NOT NULL
    ) STRICT, WITHOUT ROWID;
    CREATE INDEX sessions_by_account ON sessions (account_id);
    CREATE TABLE account_records (
      account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
      kind TEXT NOT NULL,
      json TEXT NOT NULL,
      PRIMARY KEY (account_id, kind)
    ) STRICT)"});
}

Account Accounts::Require(const Call& call) const {
  const auto account = WithToken(call.bearer);
  if (!account) {
    throw AccountRequired();
  }
  return *account;
}

std::optional<Account> Accounts::Identify(const Call& call) const {
  return call.bearer.empty() ? std::nullopt : WithToken(call.bearer);
}

// A session ends at the very millisecond of expires_at. The condition is needed because expired
// rows stay in the table until OpenSession next runs for that account.
std::optional<Account> Accounts::WithToken(std::string_view token) const {
  return SelectAccount(database,
                       "SELECT id, username, name FROM sessions JOIN accounts ON id = account_id WHERE token_hash = ? "
                       "AND expires_at > ?",
                       TokenHash(token), time.Now());
}

std::optional<Account> Accounts::Find(const std::string& accountId) const {
  return SelectAccount(database, "SELECT id, username, name FROM accounts WHERE id = ?", accountId);
}

std::optional<Account> Accounts::WithUsername(const std::string& username) const {
  return SelectAccount(database, "SELECT id, username, name FROM accounts WHERE username = ?", username);
}

// The account must exist: value() throws when there is no row.
PasswordHash Accounts::PasswordOf(const std::string& accountId) const {
  return FromStored<PasswordHash>(
      database.Value<std::string>("SELECT password_hash FROM accounts WHERE id = ?", accountId).value());
}

// The username must be free, or the UNIQUE column makes the insert fail.
Account Accounts::Create(const std::string& username, const std::string& name, const PasswordHash& password) {
  Account account{.id = random.NewId(), .username = username, .name = name};
  database.Run("INSERT INTO accounts VALUES (?, ?, ?, ?)", account.id, username, name, ToJson(password));
  return account;
}

void Accounts::Delete(const std::string& accountId) {
  database.Run("DELETE FROM accounts WHERE id = ?", accountId);
}

Session Accounts::OpenSession(const std::string& accountId) {
  Session session{.token = NewToken(random), .expiresAt = time.Now() + SessionLifetime};
  // Removes only this account's expired sessions. Its live ones stay, so several devices can be
  // signed in at once.
  database.Run("DELETE FROM sessions WHERE account_id = ? AND expires_at <= ?", accountId, time.Now());
  database.Run("INSERT INTO sessions VALUES (?, ?, ?)", TokenHash(session.token), accountId, session.expiresAt);
  return session;
}

void Accounts::CloseSession(std::string_view token) {
  database.Run("DELETE FROM sessions WHERE token_hash = ?", TokenHash(token));
}

}  // namespace Vusk::Server
