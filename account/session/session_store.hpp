// The session between launches, sealed under a key that the device keeps.
#pragma once

#include <optional>
#include <string>

#include "account/wire/account.hpp"
#include "platform/services/services.hpp"

namespace Vusk::Networking {

class AccountSessionStore {
 public:
  static constexpr const char* Alias = "vusk-account-session-v1";

  explicit AccountSessionStore(const Services& hostServices) : services(hostServices) {}

  [[nodiscard]] std::string PathName() const;
  /// Keeps the token, its expiry and the account. A failed save leaves no earlier session behind.
  [[nodiscard]] bool Save(const AccountEnvelope& session) const;
  /// Nothing when there is no session or it cannot be opened.
  [[nodiscard]] std::optional<AccountEnvelope> Load() const;
  void Clear() const;

 private:
  const Services& services;
};

}  // namespace Vusk::Networking
