#include "account/wire/progression.hpp"

#include "base/record.hpp"

namespace Vusk::Networking {
namespace {

// Only whether each part is there matters, not what it holds.
struct VerifiedShape {
  int coopWins = 0;
  VUSK_FIELDS(coopWins)
};

struct ProgressionShape {
  std::optional<VerifiedShape> client;
  VUSK_FIELDS(client)
};

struct ReplyShape {
  std::optional<ProgressionShape> progression;
  VUSK_FIELDS(progression)
};

}  // namespace

bool CarriesVerifiedProgress(std::string_view replyJson) {
  const std::optional<ReplyShape> shape = FromJson<ReplyShape>(replyJson);
  return shape && shape->progression && shape->progression->client;
}

}  // namespace Vusk::Networking
