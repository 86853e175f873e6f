// A place where the desktop keeps the user's secrets.
#pragma once

#include <optional>
#include <string>

namespace Vusk {

class SecretVault {
 public:
  virtual ~SecretVault() = default;

  /// "" when the vault has no such secret; nothing when it cannot be asked.
  virtual std::optional<std::string> Read(const std::string& name) = 0;
  virtual bool Write(const std::string& name, const std::string& secret) = 0;
};

/// The Secret Service of the user's session.
class SecretService final : public SecretVault {
 public:
  std::optional<std::string> Read(const std::string& name) override;
  bool Write(const std::string& name, const std::string& secret) override;
};

}  // namespace Vusk
