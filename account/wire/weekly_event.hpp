// The expedition of one week, as the server hands it out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.hpp"
#include "core/puzzle/level.hpp"

namespace Vusk::Networking {

inline constexpr int WeeklyLevels = 10;

struct WeeklyEvent {
  /// The week's Monday, "yyyy-MM-dd".
  std::string id;
  std::string title;
  std::string subtitle;
  std::int64_t endsAt = 0;
  int totalLevels = WeeklyLevels;
  std::vector<Core::Level> levels;
  VUSK_FIELDS(id, title, subtitle, endsAt, totalLevels, levels)
};

}  // namespace Vusk::Networking
