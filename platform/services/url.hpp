// Absolute URLs, read strictly: what a player pastes or a server sends is refused rather than guessed at.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vusk {

struct Url {
  /// Lower case.
  std::string scheme;
  /// Lower case; an IPv6 address keeps its brackets.
  std::string host;
  /// Nothing when the URL names no port or its scheme's default one.
  std::optional<int> port;
  bool hasUserInfo = false;
  /// As written, escapes and dot segments included; at least "/".
  std::string path;
  /// As written, without the "?".
  std::string query;

  /// Nothing unless the text is an absolute URL, "scheme://" and a host, with no white space or control character, at
  /// most one "@" before the host and a port from 0 to 65535. The fragment is dropped.
  static std::optional<Url> Parse(std::string_view text);

  [[nodiscard]] bool IsHttpOrHttps() const { return scheme == "http" || scheme == "https"; }
  /// Whether the host is "localhost", in 127.0.0.0/8, or "[::1]".
  [[nodiscard]] bool IsLoopback() const;
  /// The path with its query, as a server sees it.
  [[nodiscard]] std::string Target() const { return query.empty() ? path : path + "?" + query; }
};

/// Percent-encodes every byte but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);
/// Nothing when a "%" is not followed by two hexadecimal digits.
std::optional<std::string> UnescapeUrl(std::string_view text);

}  // namespace Vusk
