// Makes a command that is sent again apply once: its result is stored in the transaction that applied it.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "server/storage/stored.hpp"

namespace Vusk::Server {

class Database;

/// Refuses the request unless the text has the form of the game's request identifiers.
void RequireRequestId(std::string_view requestId);

struct Command {
  /// Who sent it: an account's id, or any other name that a stranger cannot claim.
  std::string owner;
  std::string requestId;
  /// What it asks for, such as "purchase chip_pulse". The same identifier with another subject is refused.
  std::string subject;
};

class Receipts {
 public:
  explicit Receipts(Database& storage);

  /// The record that `apply` returned the first time that the command was accepted. A refusal is not remembered.
  /// Return only the amounts that must repeat, and build the rest of the reply afresh.
  template <std::invocable Apply>
  auto Once(const Command& command, Apply apply) {
    using Result = std::invoke_result_t<Apply>;
    if (const auto stored = Find(command)) {
      if constexpr (std::is_void_v<Result>) {
        return;
      } else {
        return FromStored<Result>(*stored);
      }
    }
    if constexpr (std::is_void_v<Result>) {
      apply();
      Store(command, "{}");
    } else {
      Result result = apply();
      Store(command, ToJson(result));
      return result;
    }
  }

  void Forget(const std::string& owner);

 private:
  [[nodiscard]] std::optional<std::string> Find(const Command& command) const;
  void Store(const Command& command, const std::string& result);

  Database& database;
};

}  // namespace Vusk::Server
