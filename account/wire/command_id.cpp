/*
 * Checks an id by its length, then by its characters, then against a short list of reserved names.
 */
#include "account/wire/command_id.hpp"

#include <algorithm>

#include "base/lists.hpp"

namespace Vusk::Networking {
namespace {

constexpr std::size_t MinLength = 8;
constexpr std::size_t MaxLength = 80;

bool IsIdCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

bool ValidCommandId(std::string_view value) {
  // The names need their own test: "constructor" has 11 letters and passes the first two.
  return value.size() >= MinLength && value.size() <= MaxLength && std::ranges::all_of(value, IsIdCharacter) &&
         !IsOneOf(value, {"__proto__", "constructor", "prototype"});
}

}  // namespace Vusk::Networking
