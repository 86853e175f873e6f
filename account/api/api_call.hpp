// One JSON exchange with the game server, as both the account client and the room client make it.
#pragma once

#include <optional>
#include <string>

#include "account/api/response.hpp"
#include "platform/host/routine.hpp"

namespace Vusk::Networking {

struct ApiCall {
  std::string path;
  /// A POST with a body, a GET without.
  std::optional<std::string> body;
  /// The header of each of these two is left out when it is empty.
  std::string bearer;
  std::string features;
  double timeoutSeconds = 15;
};

/// Never throws and never retries. The response's message is the server's own, and empty when it gave none.
RoutineOf<Response> CallApi(std::string origin, ApiCall call);

inline std::string MessageOr(const Response& response, const char* fallback) {
  return response.message.empty() ? fallback : response.message;
}

}  // namespace Vusk::Networking
