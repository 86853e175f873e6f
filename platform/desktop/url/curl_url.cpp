/*
 * Splits a link into its scheme, host, path, query and port, or gives nothing when the text is
 * refused. It is screened for spaces and control characters, parsed by libcurl, copied out piece
 * by piece, and last compared with its own spelling, because the parser accepts more than is
 * wanted here.
 */
#include <algorithm>

#include <curl/curl.h>

#include "base/text.hpp"
#include "platform/desktop/owned.hpp"
#include "platform/services/url.hpp"

namespace Vusk {

namespace {

std::optional<std::string> Piece(CURLU* url, CURLUPart part, unsigned flags = 0) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, flags) != CURLUE_OK) {
    return std::nullopt;
  }
  // The text is copied into the result before the temporary owner frees libcurl's buffer at the
  // end of the statement.
  return Owned<char, curl_free>(text).get();
}

bool IsSpaceOrControl(char32_t codePoint) {
  return IsWhiteSpace(codePoint) || IsControl(codePoint);
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
  const Owned<CURLU, curl_url_cleanup> owner(curl_url());
  CURLU* parsed = owner.get();
  // The flags admit schemes that libcurl cannot transfer and keep dot segments, as in "/a/../b",
  // unresolved.
  if (!parsed || std::ranges::any_of(DecodeUtf8(text), IsSpaceOrControl) ||
      curl_url_set(parsed, CURLUPART_URL, std::string(text).c_str(), CURLU_NON_SUPPORT_SCHEME | CURLU_PATH_AS_IS) !=
          CURLUE_OK) {
    return std::nullopt;
  }
  Url url{.scheme = ToLower(Piece(parsed, CURLUPART_SCHEME).value_or("")),
          .host = ToLower(Piece(parsed, CURLUPART_HOST).value_or("")),
          .hasUserInfo = Piece(parsed, CURLUPART_USER) || Piece(parsed, CURLUPART_PASSWORD),
          .path = Piece(parsed, CURLUPART_PATH).value_or("/"),
          .query = Piece(parsed, CURLUPART_QUERY).value_or("")};
  // An https link that spells out port 443 leaves url.port at its initial value, as one without a
  // port does.
  if (const auto port = Piece(parsed, CURLUPART_PORT, CURLU_NO_DEFAULT_PORT)) {
    url.port = std::stoi(*port);
  }
  // The library forgives "https:/host" and "https:///host"; a link that a player pastes gets no such leniency.
  const std::string_view rest = text.substr(url.scheme.size());
  // "https:/host" leaves ":/host", which fails the first test of the rest; a third slash fails the
  // second.
  if (url.host.empty() || !rest.starts_with("://") || rest.starts_with(":///")) {
    return std::nullopt;
  }
  return url;
}

}  // namespace Vusk
