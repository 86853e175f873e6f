// Secret keys kept by the device, and the sealing of data with them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Vusk {

/// Where the keys are kept, as the player may be told.
enum class KeyPlace {
  /// The device's own key store, as a phone has one.
  Device,
  /// The desktop's key ring.
  KeyRing,
  /// A file in the data folder that only the user may read.
  DataFolder,
};

class KeyStore {
 public:
  static constexpr std::size_t KeyBytes = 32;

  virtual ~KeyStore() = default;

  /// Where the alias's key is kept, or would be made now. Makes no key.
  virtual KeyPlace PlaceOf(const std::string& alias) = 0;

  /// Encrypts with AES-GCM under the alias's key and a fresh initialisation vector. The result is the JSON
  /// {"iv", "data"}, both Base64, with the 128-bit tag at the end of the data. Nothing when there is no key to be had.
  std::optional<std::string> Seal(const std::string& alias, std::string_view clear);
  /// Nothing unless the text is exactly what Seal gave under the same key.
  std::optional<std::string> Unseal(const std::string& alias, std::string_view sealed);

 private:
  /// The alias's key of KeyBytes bytes, made on first use; nothing when it can be neither read nor kept.
  virtual std::optional<std::string> Key(const std::string& alias) = 0;
};

}  // namespace Vusk
