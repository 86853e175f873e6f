/*
 * Writes the link to a room and reads a room code back out of one. Reading parses the text as a
 * URL, accepts no web host but the build's own, takes the code from the path or else from the
 * query, and returns it once its upper-case form passes ValidCode.
 */
#include "rooms/client/invites/invite_link.hpp"

#include "account/wire/room_rules.hpp"
#include "base/text.hpp"
#include "platform/services/url.hpp"

namespace Vusk::Networking {
namespace {

constexpr std::size_t MaxLinkLength = 2048;
constexpr std::string_view JoinPrefix = "/join/";
constexpr std::string_view RoomParameter = "room=";

/// Empty unless the query names exactly one room.
std::string CodeInQuery(const std::string& query) {
  std::vector<std::string> rooms = Split(query, '&');
  std::erase_if(rooms, [](const std::string& parameter) { return !parameter.starts_with(RoomParameter); });
  // "room=AB&room=CD" yields the empty string, since neither can be preferred; so does a single
  // value that cannot be unescaped.
  return rooms.size() == 1 ? UnescapeUrl(rooms.front().substr(RoomParameter.size())).value_or("") : "";
}

std::string CodeIn(const Url& url) {
  if (url.path.starts_with(JoinPrefix)) {
    return url.path.substr(JoinPrefix.size());
  }
  return url.path == "/" ? CodeInQuery(url.query) : "";
}

}  // namespace

std::string InviteLink(const std::string& code, const BuildSettings& build) {
  return build.WebOrigin().append(JoinPrefix).append(code);
}

std::optional<std::string> RoomCodeOfLink(std::string_view link, const BuildSettings& build) {
  // The length is checked first, so overlong text never reaches the parser.
  const std::optional<Url> url = Utf16Length(link) <= MaxLinkLength ? Url::Parse(link) : std::nullopt;
  if (!url || !url->IsHttpOrHttps() || url->host != ToLower(build.webHost) || url->port || url->hasUserInfo) {
    return std::nullopt;
  }
  const std::string code = ToUpper(CodeIn(*url));
  return ValidCode(code) ? std::optional(code) : std::nullopt;
}

}  // namespace Vusk::Networking
