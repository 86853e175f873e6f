// Coins set aside for a cup's champion and for those who backed the champion.
#pragma once

#include <cstdint>

#include "base/fields.hpp"

namespace Vusk::Networking {

struct CupFunds {
  std::int64_t champion = 0;
  std::int64_t spectator = 0;
  VUSK_FIELDS(champion, spectator)
};

}  // namespace Vusk::Networking
