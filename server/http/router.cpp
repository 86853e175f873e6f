/*
 * Finds the handler for a request by path and method and hands it a Call with the parameters,
 * query and token already taken apart. Paths are split and matched while still percent-encoded and
 * decoded only afterwards, so an escaped slash stays inside its segment. Routes are tried in the
 * order they were added. A request that fits none, or has a broken escape, ends in a thrown
 * Refusal.
 */
#include "server/http/router.hpp"

#include <algorithm>
#include <charconv>
#include <utility>

#include "base/text.hpp"
#include "server/http/call.hpp"

namespace Vusk::Server {
namespace {

/// The text before and after the first separator.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
  // Text without a separator gives itself and an empty second part; "a=b=c" cut at '=' gives "a"
  // and "b=c".
  const std::size_t at = text.find(separator);
  return {text.substr(0, at), at == std::string_view::npos ? std::string_view() : text.substr(at + 1)};
}

char DecodeEscape(std::string_view digits) {
  if (!IsHexDigits(digits, 2)) {
    throw InvalidRequest();
  }
  int byte = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16);
  return static_cast<char>(byte);
}

std::string PercentDecode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%') {
      // Near the end of the text `substr` gives fewer than two characters, which DecodeEscape
      // refuses.
      decoded += DecodeEscape(text.substr(i + 1, 2));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

Call::Values ParseQuery(std::string_view query) {
  Call::Values values;
  for (const std::string& pair : Split(query, '&')) {
    const auto [key, value] = Cut(pair, '=');
    // Decoded after the cut, so "q=a%26b" gives "a&b". Of a repeated key `emplace` keeps the first
    // value.
    values.emplace(PercentDecode(key), PercentDecode(value));
  }
  return values;
}

std::string BearerOf(std::string_view authorization) {
  const auto [scheme, token] = Cut(authorization, ' ');
  return scheme == "Bearer" ? std::string(token) : std::string();
}

bool IsParameter(std::string_view segment) {
  return segment.starts_with('{');
}

bool Matches(const std::vector<std::string>& pattern, const std::vector<std::string>& path) {
  return std::ranges::equal(pattern, path, [](const std::string& wanted, const std::string& given) {
    // Lists of different lengths are never equal, and an empty segment does not fill a parameter.
    return IsParameter(wanted) ? !given.empty() : wanted == given;
  });
}

Call::Values ParametersOf(const std::vector<std::string>& pattern, const std::vector<std::string>& path) {
  Call::Values values;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (IsParameter(pattern[i])) {
      // Takes off the braces: "{id}" has 4 characters, so 2 from position 1 give "id". Matches has
      // made sure that `path[i]` exists.
      values.emplace(pattern[i].substr(1, pattern[i].size() - 2), PercentDecode(path[i]));
    }
  }
  return values;
}

}  // namespace

void Router::Get(std::string_view pattern, Handler handler) {
  routes.push_back({"GET", Split(pattern, '/'), std::move(handler)});
}

void Router::Post(std::string_view pattern, Handler handler) {
  routes.push_back({"POST", Split(pattern, '/'), std::move(handler)});
}

Outcome Router::Dispatch(const Request& request) const {
  const auto [pathText, query] = Cut(request.target, '?');
  const std::vector<std::string> path = Split(pathText, '/');
  bool pathKnown = false;
  for (const Route& route : routes) {
    if (!Matches(route.segments, path)) {
      continue;
    }
    if (route.method == request.method) {
      // The Call ends with the handler, and its body and client only point into the request, so a
      // slow step has to capture copies.
      return route.handler(Call{.parameters = ParametersOf(route.segments, path),
                                .query = ParseQuery(query),
                                .bearer = BearerOf(request.authorization),
                                .body = request.body,
                                .client = request.client});
    }
    // The search goes on, since a later route may have the same path with the right method; if
    // none does, the reply is 405 instead of 404.
    pathKnown = true;
  }
  if (pathKnown) {
    throw Refusal(Status::MethodNotAllowed, "method_not_allowed", "Этот адрес не принимает такой запрос.");
  }
  throw Refusal(Status::NotFound, "not_found", "Такого адреса на сервере нет.");
}

}  // namespace Vusk::Server
