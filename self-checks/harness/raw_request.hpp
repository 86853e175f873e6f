// Requests that go to the game server past the game's own clients.
#pragma once

#include <optional>
#include <string>

#include "platform/host/routine.hpp"
#include "platform/services/http.hpp"

namespace Vusk::QA {

inline constexpr int HttpOk = 200;
inline constexpr int HttpNotFound = 404;

struct RawRequest {
  std::string url;
  /// JSON. With it the request is a POST, without it a GET.
  std::optional<std::string> body;
  std::string bearer;
  double timeoutSeconds = 15;
};

/// Gives the reply whatever its status. Names no features of the game.
RoutineOf<HttpResponse> Send(RawRequest request);

}  // namespace Vusk::QA
