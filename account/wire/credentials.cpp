/*
 * Brings a username to one form and applies the limits on names and passwords; UsernameAccepted
 * refuses capitals and spaces, so NormalizeUsername has to run first.
 */
#include "account/wire/credentials.hpp"

#include <algorithm>

#include "base/text.hpp"

namespace Vusk::Networking {
namespace {

constexpr std::size_t MinUsernameLength = 3;
constexpr std::size_t MaxUsernameLength = 24;
constexpr std::size_t MinPasswordCharacters = 6;
constexpr std::size_t MaxNewPasswordCharacters = 12;
constexpr std::size_t MaxPasswordBytes = 256;

}  // namespace

std::string NormalizeUsername(std::string_view username) {
  return ToLower(Trim(username));
}

bool UsernameAccepted(std::string_view username) {
  const auto allowed = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; };
  return username.size() >= MinUsernameLength && username.size() <= MaxUsernameLength &&
         std::ranges::all_of(username, allowed);
}

// A login skips the limit of 12 characters: 20 letters pass for Login and fail for Register. Bytes
// are limited apart from characters, since one character can take up to 4 bytes.
bool PasswordAccepted(AuthKind kind, std::string_view password) {
  const std::size_t characters = CodePointCount(password);
  return password.size() <= MaxPasswordBytes && characters >= MinPasswordCharacters &&
         (kind == AuthKind::Login || characters <= MaxNewPasswordCharacters);
}

}  // namespace Vusk::Networking
