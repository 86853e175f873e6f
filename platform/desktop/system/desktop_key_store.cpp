#include "platform/desktop/system/desktop_key_store.hpp"

#include "base/digest.hpp"
#include "base/random.hpp"
#include "platform/services/url.hpp"

namespace Vusk {

namespace {

std::optional<std::string> DecodeKey(std::string_view text) {
  const std::optional<std::string> key = FromBase64(text);
  return key && key->size() == KeyStore::KeyBytes ? key : std::nullopt;
}

}  // namespace

std::optional<std::string> DesktopKeyStore::Key(const std::string& alias) {
  try {
    if (!known.contains(alias)) {
      known.emplace(alias, ReadOrMake(JoinPath(folder, EscapeUrl(alias) + ".key")));
    }
    return known.at(alias);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

std::string DesktopKeyStore::ReadOrMake(const std::string& path) {
  // A key that once went to a file stays there, so that a vault that turns up later does not sign the player out.
  if (files.Exists(path)) {
    if (const auto key = DecodeKey(files.Read(path))) {
      return *key;
    }
    MoveAside(files, path);
  }
  // The path also names the secret, which keeps the keys of two data folders apart.
  const std::optional<std::string> stored = vault.Read(path);
  if (const auto key = DecodeKey(stored.value_or(""))) {
    return *key;
  }
  std::string key = SystemRandom().Bytes(KeyBytes);
  if (!stored || !vault.Write(path, ToBase64(key))) {
    WriteDurably(files, path, ToBase64(key));
  }
  return key;
}

}  // namespace Vusk
