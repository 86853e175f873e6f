// The body of every cup and storm command.
#pragma once

#include <string>

#include "base/fields.hpp"

namespace Vusk::Networking {

/// A command fills the fields that it needs; the rest are sent as they are.
struct FeaturedRequest {
  std::string requestId;
  std::string type;
  std::string path;
  std::string participantId;
  std::string matchId;
  int amount = 0;
  int revision = 0;
  int chipId = 0;
  int round = 0;
  int power = 0;
  int lane = 0;
  int rulesVersion = 0;
  bool allIn = false;
  VUSK_FIELDS(requestId, type, path, participantId, matchId, amount, revision, chipId, round, power, lane, rulesVersion,
              allIn)
};

}  // namespace Vusk::Networking
