// Accounts and their sessions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "account/wire/account.hpp"
#include "base/random.hpp"
#include "server/accounts/secrets.hpp"

namespace Vusk::Server {

class Database;
class ServerTime;
struct Call;

using Account = Networking::AccountIdentity;

struct Session {
  std::string token;
  std::int64_t expiresAt = 0;
};

/// The name as other players may be shown it: trimmed, without control characters or the marks that turn text around,
/// and not too long. May be empty.
std::string CleanDisplayName(std::string_view name);

class Accounts {
 public:
  Accounts(Database& storage, const ServerTime& serverTime, Random& source);

  /// The caller's account; refuses the request with 401 when it has none.
  [[nodiscard]] Account Require(const Call& call) const;
  /// For routes open to guests: nothing without a token or with one that is no longer a session's. Such a route
  /// answers a stale token as it answers a guest, since it never asked for a sign-in.
  [[nodiscard]] std::optional<Account> Identify(const Call& call) const;
  [[nodiscard]] std::optional<Account> WithToken(std::string_view token) const;

  [[nodiscard]] std::optional<Account> Find(const std::string& accountId) const;
  [[nodiscard]] std::optional<Account> WithUsername(const std::string& username) const;
  [[nodiscard]] PasswordHash PasswordOf(const std::string& accountId) const;

  Account Create(const std::string& username, const std::string& name, const PasswordHash& password);
  /// Takes with it every row that references the account ON DELETE CASCADE.
  void Delete(const std::string& accountId);

  Session OpenSession(const std::string& accountId);
  void CloseSession(std::string_view token);

 private:
  Database& database;
  const ServerTime& time;
  Random& random;
};

/// A queued command names the account that it was made for; refuses the request when that is another one.
void RequireOwner(const Account& account, std::string_view owner);

}  // namespace Vusk::Server
