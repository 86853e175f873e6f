// The outcome of one request to the game server, and the classes that its failures fall into.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/record.hpp"

namespace Vusk::Networking {

inline constexpr int HttpUnauthorized = 401;
inline constexpr int HttpTooEarly = 425;
inline constexpr int HttpTooManyRequests = 429;

/// Whether the server will never accept the request, however often it is repeated.
constexpr bool Permanent(std::int64_t code) {
  constexpr int RequestTimeout = 408;
  return code >= 400 && code <= 499 && code != RequestTimeout && code != HttpTooEarly && code != HttpTooManyRequests;
}

struct Response {
  bool success = false;
  /// The HTTP status; 0 when no reply arrived.
  std::int64_t code = 0;
  std::string json;
  /// What to tell the player: the server's own message when the body has one, else a text for the failure.
  std::string message;

  [[nodiscard]] bool Unauthorized() const { return code == HttpUnauthorized; }
  /// Refused for a reason that signing in again would not remove.
  [[nodiscard]] bool Refused() const { return Permanent(code) && !Unauthorized(); }
  /// Why the reply is of no use: its own message for a failure, else the given text.
  [[nodiscard]] std::string Explain(std::string_view unreadable) const {
    return success ? std::string(unreadable) : message;
  }
};

/// Nothing for a failure, and for a body with a value of the wrong type, which would otherwise pass for a default.
template <Record T>
std::optional<T> Parse(const Response& response) {
  return response.success ? FromJson<T>(response.json, OnMismatch::Fail) : std::nullopt;
}

}  // namespace Vusk::Networking
