// Tokens and passwords, and the forms in which they may be stored.
#pragma once

#include <string>
#include <string_view>

#include "base/fields.hpp"
#include "base/random.hpp"

namespace Vusk::Server {

/// 256 random bits as text.
std::string NewToken(Random& random);
/// What is stored in a token's place.
std::string TokenHash(std::string_view token);

struct PasswordHash {
  /// The binary logarithm of scrypt's work factor.
  int cost = 0;
  std::string salt;
  /// Empty, and so matching no password, until derived.
  std::string key;

  VUSK_FIELDS(cost, salt, key)
};

/// Slow on purpose: call it from a SlowStep. Empty when the memory for it cannot be had.
std::string DeriveKey(std::string_view password, const PasswordHash& parameters);
/// In constant time. An empty key matches nothing.
bool SameKey(std::string_view left, std::string_view right);

}  // namespace Vusk::Server
