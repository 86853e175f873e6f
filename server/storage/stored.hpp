// Reads back a record that the server itself stored as JSON.
#pragma once

#include <stdexcept>
#include <string_view>
#include <utility>

#include "base/record.hpp"

namespace Vusk::Server {

/// Throws when the text is damaged, so that the request fails instead of overwriting it with defaults.
template <Record T>
T FromStored(std::string_view json) {
  auto record = FromJson<T>(json, OnMismatch::Fail);
  if (!record) {
    throw std::runtime_error("A stored record is damaged");
  }
  return std::move(*record);
}

}  // namespace Vusk::Server
