// A request that has been matched to a route, and the reply to a request that succeeded.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "base/record.hpp"
#include "server/http/message.hpp"
#include "server/http/refusal.hpp"

namespace Vusk::Server {

struct Call {
  using Values = std::map<std::string, std::string, std::less<>>;

  Values parameters;
  Values query;
  /// Empty when the request carries none.
  std::string bearer;
  std::string_view body;
  /// The address that the request came from; empty inside the process.
  std::string_view client;

  /// What stood in the place of "{name}" in the route.
  [[nodiscard]] const std::string& Parameter(const std::string& name) const { return parameters.at(name); }

  /// Empty when the query has no such key.
  [[nodiscard]] std::string Query(std::string_view key) const {
    const auto found = query.find(key);
    return found == query.end() ? std::string() : found->second;
  }

  /// Refuses the request unless the body is a JSON object whose known keys all have the right types; a null is none.
  template <Record T>
  [[nodiscard]] T Body() const {
    auto record = FromJson<T>(body, OnMismatch::Strict);
    if (!record) {
      throw InvalidRequest();
    }
    return std::move(*record);
  }
};

template <Record T>
Reply Ok(const T& record) {
  return {Status::Ok, ToJson(record)};
}

inline Reply Ok() {
  return {Status::Ok, "{}"};
}

}  // namespace Vusk::Server
