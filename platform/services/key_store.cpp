/*
 * Seals text under a named key and opens it again. Seal and Unseal take the secret from the
 * private Key, which a derived class supplies, and both go through RunCipher, in opposite
 * directions. Each failure they detect, from a missing key to a tag that does not match, comes
 * back as nothing, without saying which it was.
 */
#include "platform/services/key_store.hpp"

#include <memory>

#include <openssl/evp.h>

#include "base/digest.hpp"
#include "base/random.hpp"
#include "base/record.hpp"

namespace Vusk {

namespace {

// This is GCM's default length in OpenSSL, so RunCipher need not set one.
constexpr std::size_t IvBytes = 12;
constexpr std::size_t TagBytes = 16;

struct Ciphertext {
  std::string iv;
  std::string data;
  VUSK_FIELDS(iv, data)
};

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

/// Runs AES-256-GCM over the input. The tag is written when encrypting and checked when decrypting.
std::optional<std::string> RunCipher(Direction direction, std::string_view key, std::string_view iv,
                                     std::string_view input, std::string& tag) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* context = owner.get();
  if (!context || key.size() != KeyStore::KeyBytes || iv.size() != IvBytes) {
    return std::nullopt;
  }
  const bool encrypting = direction == Direction::Encrypt;
  std::string output(input.size(), '\0');
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int length = 0;
  // The order matters. When decrypting, the expected tag must be set before the final step, which
  // fails if it does not match; when encrypting, the tag can be read only after that step.
  const bool succeeded =
      EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(iv), static_cast<int>(direction)) == 1 &&
      EVP_CipherUpdate(context, out, &length, Bytes(input), static_cast<int>(input.size())) == 1 &&
      (encrypting || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, TagBytes, tag.data()) == 1) &&
      EVP_CipherFinal_ex(context, out + length, &length) == 1 &&
      (!encrypting || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, TagBytes, tag.data()) == 1);
  // Decrypted bytes are in the output before the tag is checked, so they are handed out only on
  // success.
  return succeeded ? std::optional(std::move(output)) : std::nullopt;
}

}  // namespace

std::optional<std::string> KeyStore::Seal(const std::string& alias, std::string_view clear) {
  const std::optional<std::string> key = Key(alias);
  if (!key) {
    return std::nullopt;
  }
  // Never the host's random source: a seeded one would repeat a vector, which breaks the cipher.
  const std::string iv = SystemRandom().Bytes(IvBytes);
  std::string tag(TagBytes, '\0');
  const std::optional<std::string> encrypted = RunCipher(Direction::Encrypt, *key, iv, clear, tag);
  if (!encrypted) {
    return std::nullopt;
  }
  return ToJson(Ciphertext{.iv = ToBase64(iv), .data = ToBase64(*encrypted + tag)});
}

std::optional<std::string> KeyStore::Unseal(const std::string& alias, std::string_view sealed) {
  const Ciphertext stored = FromJson<Ciphertext>(sealed).value_or(Ciphertext{});
  const std::optional<std::string> iv = FromBase64(stored.iv);
  const std::optional<std::string> data = FromBase64(stored.data);
  // For data shorter than a tag the subtraction below would wrap around. Text that could not be
  // read as JSON ends here too, as empty data.
  if (!iv || !data || data->size() < TagBytes) {
    return std::nullopt;
  }
  const std::optional<std::string> key = Key(alias);
  if (!key) {
    return std::nullopt;
  }
  // Sealing 5 bytes stores 21, so the length here is 21 - 16 = 5.
  const std::size_t length = data->size() - TagBytes;
  std::string tag = data->substr(length);
  return RunCipher(Direction::Decrypt, *key, *iv, std::string_view(*data).substr(0, length), tag);
}

}  // namespace Vusk
