// The paths, headers and tokens that the room client's features have in common.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "account/api/response.hpp"
#include "base/text.hpp"

namespace Vusk::Networking {

inline constexpr const char* RoomClientFeatures = "shapes-v1";
inline constexpr double ExtrasTimeoutSeconds = 10;
inline constexpr const char* RoomsPath = "/api/rooms";
inline constexpr std::size_t RoomTokenLength = 64;
inline constexpr std::size_t RequestIdLength = 32;

/// The operation brings its own slash: "/join".
inline std::string RoomPath(const std::string& code, const char* operation = "") {
  return std::string(RoomsPath) + "/" + code + operation;
}

/// Whether a request made with a room's token found the room, or the seat in it, gone.
inline bool RoomGone(const Response& response) {
  constexpr int NotFound = 404;
  constexpr int Gone = 410;
  return response.Unauthorized() || response.code == NotFound || response.code == Gone;
}

inline bool IsLowerHexDigits(std::string_view text, std::size_t count) {
  return IsHexDigits(text, count) && ToLower(text) == text;
}

/// Account session tokens and their fingerprints have the same form.
inline bool ValidRoomToken(std::string_view token) {
  return IsLowerHexDigits(token, RoomTokenLength);
}

}  // namespace Vusk::Networking
