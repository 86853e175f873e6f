/*
 * Checks a request before any transport sees it. Send asks ReasonToRefuse first, and only a
 * request with nothing against it reaches the platform's Open. A refused one becomes a call that
 * has already ended, so the caller polls it like any other.
 */
#include "platform/services/http.hpp"

#include <algorithm>

#include "base/lists.hpp"
#include "base/text.hpp"
#include "platform/services/url.hpp"

namespace Vusk {

namespace {

class RefusedCall final : public HttpCall {
 public:
  explicit RefusedCall(std::string_view why) : reason(why) {}

  // The status stays 0, so Succeeded is false.
  std::optional<HttpResponse> Poll() override { return HttpResponse{.failure = reason}; }

 private:
  std::string reason;
};

bool IsToken(std::string_view text) {
  constexpr std::string_view Allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  return !text.empty() && text.find_first_not_of(Allowed) == std::string_view::npos;
}

bool IsSafe(const HttpHeader& header) {
  // The value may hold spaces and letters of any script, but no control character, since a line
  // break could begin another header.
  return IsToken(header.name) && std::ranges::none_of(DecodeUtf8(header.value), IsControl);
}

/// An identifier from a reply that is spliced into a path must not be able to climb out of it, escaped or not.
bool HasDotSegment(const std::string& path) {
  // Lower case comes first so that one replacement finds "%2E" as well: "/a/%2E%2e/b" yields the
  // segment "..".
  const std::vector<std::string> segments = Split(ReplaceAll(ToLower(path), "%2e", "."), '/');
  return Contains(segments, ".") || Contains(segments, "..");
}

// The reasons are string literals, so the views outlive the request.
std::optional<std::string_view> ReasonToRefuse(const HttpRequest& request) {
  const std::optional<Url> url = Url::Parse(request.url);
  if (!url || !url->IsHttpOrHttps()) {
    return "The URL is not a well-formed HTTP one";
  }
  if (HasDotSegment(url->path)) {
    return "The path has a dot segment";
  }
  if (!IsToken(request.method) || !std::ranges::all_of(request.headers, IsSafe)) {
    return "The method or a header is malformed";
  }
  return std::nullopt;
}

}  // namespace

std::string HttpRequest::Header(std::string_view name) const {
  const HttpHeader* found =
      FindIf(headers, [&](const HttpHeader& header) { return ToLower(header.name) == ToLower(name); });
  return found ? found->value : "";
}

std::unique_ptr<HttpCall> Http::Send(HttpRequest request) {
  if (const auto reason = ReasonToRefuse(request)) {
    return std::make_unique<RefusedCall>(*reason);
  }
  return Open(std::move(request));
}

}  // namespace Vusk
