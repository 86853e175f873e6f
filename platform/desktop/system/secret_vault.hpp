// A place where the desktop keeps the user's secrets.
#pragma once

#include <optional>
#include <string>

namespace Vusk {

class Log;

class SecretVault {
 public:
  virtual ~SecretVault() = default;

  /// "" when the vault has no such secret; nothing when it cannot be asked.
  virtual std::optional<std::string> Read(const std::string& name) = 0;
  virtual bool Write(const std::string& name, const std::string& secret) = 0;
};

/// The Secret Service of the user's session. Its library, with the bus and crypto ones under it, is loaded only when
/// the vault is first asked, since most starts never need it.
class SecretService final : public SecretVault {
 public:
  explicit SecretService(const Log& log) : log(log) {}

  std::optional<std::string> Read(const std::string& name) override;
  bool Write(const std::string& name, const std::string& secret) override;

 private:
  const Log& log;
};

}  // namespace Vusk
