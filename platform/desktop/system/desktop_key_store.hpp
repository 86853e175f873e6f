// Keys in the desktop's vault or, where it has none, in files that only the user can read.
#pragma once

#include <map>
#include <string>

#include "base/files.hpp"
#include "platform/desktop/system/secret_vault.hpp"
#include "platform/services/key_store.hpp"

namespace Vusk {

class DesktopKeyStore final : public KeyStore {
 public:
  DesktopKeyStore(SecretVault& secrets, Files& fileSystem, std::string dataFolder)
      : vault(secrets), files(fileSystem), folder(std::move(dataFolder)) {}

 private:
  std::optional<std::string> Key(const std::string& alias) override;
  /// Throws FileError.
  std::string ReadOrMake(const std::string& path);

  SecretVault& vault;
  Files& files;
  std::string folder;
  std::map<std::string, std::string> known;
};

}  // namespace Vusk
