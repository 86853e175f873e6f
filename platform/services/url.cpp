// Url::Parse belongs to the platform's HTTP back end, so that a URL is vetted exactly as it will be used.
#include "platform/services/url.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "base/text.hpp"

namespace Vusk {

namespace {

bool IsUnreserved(char byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
         std::string_view("-._~").find(byte) != std::string_view::npos;
}

bool IsOctet(const std::string& text) {
  const auto number = ParseInteger(text);
  return number && *number >= 0 && *number <= 255 && std::to_string(*number) == text;
}

}  // namespace

bool Url::IsLoopback() const {
  const std::vector<std::string> octets = Split(host, '.');
  return host == "localhost" || host == "[::1]" ||
         (octets.size() == 4 && octets.front() == "127" && std::ranges::all_of(octets, IsOctet));
}

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const char byte : text) {
    escaped += IsUnreserved(byte) ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
  }
  return escaped;
}

std::optional<std::string> UnescapeUrl(std::string_view text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '%') {
      plain += text[at];
      continue;
    }
    const std::string digits(text.substr(at + 1, 2));
    if (!IsHexDigits(digits, 2)) {
      return std::nullopt;
    }
    plain += static_cast<char>(std::stoi(digits, nullptr, 16));
    at += digits.size();
  }
  return plain;
}

}  // namespace Vusk
