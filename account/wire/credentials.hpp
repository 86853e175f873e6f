// What a player signs in with, and the rules that the game and the server both hold it to.
#pragma once

#include <string>
#include <string_view>

#include "base/fields.hpp"

namespace Vusk::Networking {

struct Credentials {
  std::string username;
  std::string password;
  /// The display name; used by registration only.
  std::string name;
  VUSK_FIELDS(username, password, name)
};

enum class AuthKind { Register, Login };

/// Trimmed and in lower case.
std::string NormalizeUsername(std::string_view username);
/// 3 to 24 characters of a-z, 0-9 and "_".
bool UsernameAccepted(std::string_view username);
/// At least 6 characters and at most 256 bytes; a new password is at most 12 characters.
bool PasswordAccepted(AuthKind kind, std::string_view password);

}  // namespace Vusk::Networking
