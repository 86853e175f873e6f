// The one routine through which the account client reaches the game server.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "account/api/response.hpp"
#include "platform/host/routine.hpp"

namespace Vusk::Networking {

/// A token travels in the clear only to this machine, and only from a development build.
bool AccountOriginAllowed(std::string_view origin, bool development);

class AccountApi {
 public:
  /// The origin is read anew for each request.
  AccountApi(const std::string& apiOrigin, bool developmentBuild) : origin(apiOrigin), development(developmentBuild) {}

  /// A POST with a body, a GET without. Never throws and never retries.
  RoutineOf<Response> Request(std::string path, std::optional<std::string> body, std::string bearer) const;

 private:
  const std::string& origin;
  bool development;
};

}  // namespace Vusk::Networking
