// Chance in a cup. It all follows from a stored secret, so it is the same whenever the server gets round to it.
#pragma once

#include <string>
#include <string_view>

#include "base/random.hpp"

namespace Vusk::Server::Cups {

/// A secret of its own for each topic; knowing one tells nothing of the others.
std::string SeedFor(std::string_view secret, std::string_view topic);
SeededRandom DrawFor(std::string_view secret, std::string_view topic);

template <class List>
const auto& Pick(const List& list, Random& random) {
  return list[static_cast<std::size_t>(random.Between(0, static_cast<int>(list.size()) - 1))];
}

}  // namespace Vusk::Server::Cups
