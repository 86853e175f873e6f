// One record of a kind for each account, stored as JSON and deleted with the account.
#pragma once

#include <string>
#include <string_view>

#include "server/storage/database.hpp"
#include "server/storage/stored.hpp"

namespace Vusk::Server {

/// The table is created with the accounts.
template <Record T>
class AccountRecords {
 public:
  AccountRecords(Database& storage, std::string_view recordKind) : database(storage), kind(recordKind) {}

  /// The defaults until one is stored.
  [[nodiscard]] T Load(const std::string& accountId) const {
    const auto json = database.Value<std::string>("SELECT json FROM account_records WHERE account_id = ? AND kind = ?",
                                                  accountId, kind);
    return json ? FromStored<T>(*json) : T{};
  }

  void Store(const std::string& accountId, const T& record) {
    database.Run("REPLACE INTO account_records VALUES (?, ?, ?)", accountId, kind, ToJson(record));
  }

 private:
  Database& database;
  std::string kind;
};

}  // namespace Vusk::Server
