/*
 * Turns byte strings into digests, hexadecimal and Base64, using OpenSSL for SHA-256 and Base64.
 */
#include "base/digest.hpp"

#include <cstdint>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

namespace Vusk {
namespace {

const unsigned char* Unsigned(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Writable(std::string& bytes) {
  return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view Digits = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  // Unsigned bytes keep the shift below from giving a negative index: 0xAF yields 10 and 15, "af".
  for (const unsigned char byte : bytes) {
    text += Digits[byte >> 4];
    text += Digits[byte & 15];
  }
  return text;
}

std::string Sha256Hex(std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  SHA256(Unsigned(bytes), bytes.size(), Writable(digest));
  return ToHex(digest);
}

std::string Fnv1a64Hex(std::string_view bytes) {
  constexpr std::uint64_t OffsetBasis = 0xcbf29ce484222325;
  constexpr std::uint64_t Prime = 0x100000001b3;
  std::uint64_t hash = OffsetBasis;
  for (const unsigned char byte : bytes) {
    // FNV-1a mixes the byte in before multiplying; the product wraps modulo 2^64.
    hash = (hash ^ byte) * Prime;
  }
  return fmt::format("{:016x}", hash);
}

std::string ToBase64(std::string_view bytes) {
  // The extra byte holds the terminating NUL that OpenSSL writes, and the resize drops it: 4 bytes
  // need 8 characters, so 9 are allocated.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Writable(text), Unsigned(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // An equals sign may stand only in the final padding.
  if (text.size() % 4 != 0 || text.find('=') < text.size() - padding) {
    return std::nullopt;
  }
  std::string bytes(text.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Writable(bytes), Unsigned(text), static_cast<int>(text.size())) != std::ssize(bytes)) {
    return std::nullopt;
  }
  // OpenSSL counts padding as zero bytes: "QQ==" decodes to three, and cutting two leaves "A".
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace Vusk
