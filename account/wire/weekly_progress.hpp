// Results of the weekly expedition, as the weekly file and the server both keep them.
#pragma once

#include <string>

#include "base/fields.hpp"

namespace Vusk::Networking {

struct WeeklyBest {
  /// The week's Monday, "yyyy-MM-dd".
  std::string week;
  /// The level's place in the week, 1 to 10.
  int index = 0;
  int moves = 0;
  int par = 0;
  VUSK_FIELDS(week, index, moves, par)
};

/// Who completed a perfect week.
namespace TokenSource {
inline constexpr const char* Solo = "solo";
inline constexpr const char* Team = "team";
}  // namespace TokenSource

/// The token of a perfect week.
struct WeekToken {
  std::string week;
  std::string source;
  VUSK_FIELDS(week, source)
};

}  // namespace Vusk::Networking
