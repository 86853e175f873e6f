/*
 * Makes session tokens and their stored hashes, and derives and compares scrypt password keys.
 */
#include "server/accounts/secrets.hpp"

#include <cstdint>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "base/digest.hpp"

namespace Vusk::Server {
namespace {

constexpr std::size_t TokenBytes = 32;
// This, BlockSize and Passes are not stored with a password, only the cost and salt are. Changing
// any of them makes existing passwords stop matching.
constexpr std::size_t KeyBytes = 32;
constexpr std::uint64_t BlockSize = 8;
constexpr std::uint64_t Passes = 3;
// Scrypt needs about 128 * 8 * 2^cost bytes: cost 17 takes 128 MiB and fits, while cost 18 goes
// just over the limit and fails.
constexpr std::uint64_t MemoryLimit = std::uint64_t{256} << 20;

}  // namespace

std::string NewToken(Random& random) {
  return ToHex(random.Bytes(TokenBytes));
}

std::string TokenHash(std::string_view token) {
  return Sha256Hex(token);
}

std::string DeriveKey(std::string_view password, const PasswordHash& parameters) {
  std::string key(KeyBytes, '\0');
  const int derived =
      EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(parameters.salt.data()),
                     parameters.salt.size(), std::uint64_t{1} << parameters.cost, BlockSize, Passes, MemoryLimit,
                     reinterpret_cast<unsigned char*>(key.data()), key.size());
  return derived == 1 ? ToHex(key) : std::string();
}

bool SameKey(std::string_view left, std::string_view right) {
  return !left.empty() && left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

}  // namespace Vusk::Server
