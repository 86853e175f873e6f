// Boards drawn as text, and a small catalogue, for the tests of the core.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "core/content/content_catalog.hpp"
#include "core/puzzle/level.hpp"

namespace Vusk::Testing {

/// Rows are set apart by '/', and the first gives the size; missing rows are empty. 'p' pushes, 'm' pulls, a capital is
/// locked, '#' is a wall, '~' ice and 'o' a goal. Chips are numbered in reading order.
Core::Level Board(std::string_view picture);

/// A valid level of par 5 with no optional rule.
Core::Level PlainLevel(int id);

/// Campaign levels 1 to 4, of which 2 has a wall; the album "frost" of the icy levels 101 and 102; no daily templates.
Core::ContentDocument SmallContent();

/// The message of the error that the action throws; empty when it throws none.
template <class Error = std::exception>
std::string MessageOf(const auto& action) {
  try {
    static_cast<void>(action());
  } catch (const Error& error) {
    return error.what();
  }
  return "";
}

}  // namespace Vusk::Testing
