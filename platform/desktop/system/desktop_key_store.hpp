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

  KeyPlace PlaceOf(const std::string& alias) override;

 private:
  std::optional<std::string> Key(const std::string& alias) override;
  [[nodiscard]] std::string PathOf(const std::string& alias) const;
  /// Throws FileError.
  std::string ReadOrMake(const std::string& alias);
  /// The key of a file that holds one; nothing when there is none. Throws FileError.
  std::optional<std::string> ReadFile(const std::string& path) const;

  SecretVault& vault;
  Files& files;
  std::string folder;
  std::map<std::string, std::string> known;
  std::map<std::string, KeyPlace> places;
};

}  // namespace Vusk
