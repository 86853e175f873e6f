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
      known.emplace(alias, ReadOrMake(alias));
    }
    return known.at(alias);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

KeyPlace DesktopKeyStore::PlaceOf(const std::string& alias) {
  if (const auto place = places.find(alias); place != places.end()) {
    return place->second;
  }
  const std::string path = PathOf(alias);
  try {
    if (ReadFile(path)) {
      return KeyPlace::DataFolder;
    }
  } catch (const FileError&) {
    return KeyPlace::DataFolder;
  }
  // A vault that answers keeps the key, or takes the one that is made; without one it goes to a file. The vault is
  // asked once, since asking may need the player to unlock it; making the key records where it really went.
  return places[alias] = vault.Read(path) ? KeyPlace::KeyRing : KeyPlace::DataFolder;
}

std::string DesktopKeyStore::PathOf(const std::string& alias) const {
  return JoinPath(folder, EscapeUrl(alias) + ".key");
}

std::optional<std::string> DesktopKeyStore::ReadFile(const std::string& path) const {
  return files.Exists(path) ? DecodeKey(files.Read(path)) : std::nullopt;
}

std::string DesktopKeyStore::ReadOrMake(const std::string& alias) {
  const std::string path = PathOf(alias);
  // A key that once went to a file stays there, so that a vault that turns up later does not sign the player out.
  if (const auto key = ReadFile(path)) {
    places[alias] = KeyPlace::DataFolder;
    return *key;
  }
  if (files.Exists(path)) {
    MoveAside(files, path);
  }
  // The path also names the secret, which keeps the keys of two data folders apart.
  const std::optional<std::string> stored = vault.Read(path);
  if (const auto key = DecodeKey(stored.value_or(""))) {
    places[alias] = KeyPlace::KeyRing;
    return *key;
  }
  std::string key = SystemRandom().Bytes(KeyBytes);
  if (stored && vault.Write(path, ToBase64(key))) {
    places[alias] = KeyPlace::KeyRing;
  } else {
    WriteDurably(files, path, ToBase64(key));
    places[alias] = KeyPlace::DataFolder;
  }
  return key;
}

}  // namespace Vusk
