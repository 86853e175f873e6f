#include "platform/services/url.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "base/text.hpp"

namespace Vusk {

namespace {

constexpr std::string_view SchemeEnd = "://";
constexpr int MaxPort = 65535;

bool IsAsciiLetter(char byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

bool IsAsciiDigit(char byte) {
  return byte >= '0' && byte <= '9';
}

bool IsSpaceOrControl(char32_t codePoint) {
  return IsWhiteSpace(codePoint) || IsControl(codePoint);
}

bool IsScheme(std::string_view text) {
  return !text.empty() && IsAsciiLetter(text.front()) && std::ranges::all_of(text, [](char byte) {
    return IsAsciiLetter(byte) || IsAsciiDigit(byte) || byte == '+' || byte == '-' || byte == '.';
  });
}

bool IsHexDigit(char byte) {
  return IsAsciiDigit(byte) || (byte >= 'a' && byte <= 'f') || (byte >= 'A' && byte <= 'F');
}

bool IsOctet(std::string_view text) {
  const auto number = ParseInteger(text);
  return number && *number >= 0 && *number <= 255 && std::to_string(*number) == text;
}

bool IsIpv4Address(std::string_view text) {
  const std::vector<std::string> octets = Split(text, '.');
  return octets.size() == 4 && std::ranges::all_of(octets, [](const std::string& octet) { return IsOctet(octet); });
}

/// Whether the last label is a number, decimal or hexadecimal, so that a client would read the name as an IPv4
/// address, in any of the old short, octal or hexadecimal forms.
bool EndsInNumber(std::string_view text) {
  if (text.ends_with('.')) {
    text.remove_suffix(1);
  }
  std::string_view last = text.substr(text.rfind('.') + 1);
  if (last.starts_with("0x") || last.starts_with("0X")) {
    return std::ranges::all_of(last.substr(2), IsHexDigit);
  }
  return !last.empty() && std::ranges::all_of(last, IsAsciiDigit);
}

/// A name, or an IPv4 address in its four decimal octets: any other form of an address is refused, since clients
/// differ on what it means. Letters beyond ASCII are let through as they are, for an internationalised name.
bool IsHostName(std::string_view text) {
  const bool characters = !text.empty() && std::ranges::all_of(text, [](char byte) {
    return IsAsciiLetter(byte) || IsAsciiDigit(byte) || byte == '-' || byte == '.' || byte == '_' || byte == '~' ||
           static_cast<unsigned char>(byte) >= 0x80;
  });
  return characters && (!EndsInNumber(text) || IsIpv4Address(text));
}

/// The inside of the brackets: eight groups of up to four hexadecimal digits, fewer with one "::" in their place,
/// and the last two may be an IPv4 address. No zone.
bool IsIpv6Address(std::string_view text) {
  const std::size_t gap = text.find("::");
  if (gap != std::string_view::npos && text.find("::", gap + 1) != std::string_view::npos) {
    return false;
  }
  std::size_t groups = 0;
  for (const std::string_view side : {text.substr(0, gap), gap == std::string_view::npos ? "" : text.substr(gap + 2)}) {
    if (side.empty()) {
      continue;
    }
    const std::vector<std::string> pieces = Split(side, ':');
    for (std::size_t index = 0; index < pieces.size(); ++index) {
      const std::string& piece = pieces[index];
      if (side.data() + side.size() == text.data() + text.size() && index + 1 == pieces.size() &&
          piece.find('.') != std::string::npos) {
        groups += 2;
        if (!IsIpv4Address(piece)) {
          return false;
        }
      } else if (piece.empty() || piece.size() > 4 || !std::ranges::all_of(piece, IsHexDigit)) {
        return false;
      } else {
        ++groups;
      }
    }
  }
  return gap == std::string_view::npos ? groups == 8 : groups <= 7;
}

/// Nothing when the text is not all digits or names a number above the largest port. Empty is no port at all.
std::optional<std::optional<int>> ReadPort(std::string_view text) {
  int port = 0;
  for (const char byte : text) {
    if (!IsAsciiDigit(byte)) {
      return std::nullopt;
    }
    port = port * 10 + (byte - '0');
    if (port > MaxPort) {
      return std::nullopt;
    }
  }
  return text.empty() ? std::optional<int>() : std::optional<int>(port);
}

std::optional<int> DefaultPort(std::string_view scheme) {
  if (scheme == "http") {
    return 80;
  }
  if (scheme == "https") {
    return 443;
  }
  return std::nullopt;
}

/// The host and port of an authority without its user information; false when either is malformed.
bool ReadHostAndPort(std::string_view text, Url& url) {
  std::string_view host = text;
  std::string_view port;
  if (text.starts_with('[')) {
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos || !IsIpv6Address(text.substr(1, close - 1))) {
      return false;
    }
    host = text.substr(0, close + 1);
    const std::string_view after = text.substr(close + 1);
    if (!after.empty() && !after.starts_with(':')) {
      return false;
    }
    port = after.substr(std::min<std::size_t>(after.size(), 1));
  } else if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
    host = text.substr(0, colon);
    port = text.substr(colon + 1);
  }
  const auto number = ReadPort(port);
  if (!number || !(host.starts_with('[') || IsHostName(host))) {
    return false;
  }
  url.host = ToLower(host);
  if (*number != DefaultPort(url.scheme)) {
    url.port = *number;
  }
  return true;
}

bool IsUnreserved(char byte) {
  return IsAsciiLetter(byte) || IsAsciiDigit(byte) || std::string_view("-._~").find(byte) != std::string_view::npos;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
  const std::size_t schemeEnd = text.find(SchemeEnd);
  if (schemeEnd == std::string_view::npos || !IsScheme(text.substr(0, schemeEnd)) ||
      std::ranges::any_of(DecodeUtf8(text), IsSpaceOrControl)) {
    return std::nullopt;
  }
  Url url{.scheme = ToLower(text.substr(0, schemeEnd))};
  std::string_view rest = text.substr(schemeEnd + SchemeEnd.size());
  // The fragment is never sent; a "?" or "@" after the "#" belongs to it.
  rest = rest.substr(0, rest.find('#'));
  const std::size_t question = rest.find('?');
  if (question != std::string_view::npos) {
    url.query = rest.substr(question + 1);
    rest = rest.substr(0, question);
  }
  const std::size_t slash = rest.find('/');
  std::string_view authority = rest.substr(0, slash);
  url.path = slash == std::string_view::npos ? "/" : rest.substr(slash);

  // An "@" after the first "/" is part of the path, not of the user information.
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
    url.hasUserInfo = true;
    if (authority.substr(0, at).find('@') != std::string_view::npos) {
      return std::nullopt;  // Which "@" ends the user information is a guess that a client might make differently.
    }
    authority = authority.substr(at + 1);
  }
  if (!ReadHostAndPort(authority, url)) {
    return std::nullopt;
  }
  return url;
}

bool Url::IsLoopback() const {
  return host == "localhost" || host == "[::1]" || (host.starts_with("127.") && IsIpv4Address(host));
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
