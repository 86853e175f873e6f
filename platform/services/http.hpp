// HTTP exchanges. A routine sends one with `co_await Fetch(request)`.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vusk {

struct HttpHeader {
  std::string name;
  std::string value;
};

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<HttpHeader> headers;
  /// Sent byte for byte. An empty body is still a body.
  std::optional<std::string> body;
  double timeoutSeconds = 15;

  /// The value of a header, whatever the case of its name; "" when there is none.
  [[nodiscard]] std::string Header(std::string_view name) const;
};

struct HttpResponse {
  /// 0 when no whole reply arrived.
  int status = 0;
  /// Kept for error statuses too.
  std::string body;
  /// Why no reply arrived, in English. It never holds the URL, a header or the body.
  std::string failure;

  [[nodiscard]] bool Succeeded() const { return status >= 200 && status < 300; }
};

/// An exchange under way; destroying it abandons the exchange.
class HttpCall {
 public:
  virtual ~HttpCall() = default;

  /// Nothing until the exchange has ended.
  virtual std::optional<HttpResponse> Poll() = 0;
};

/// Verifies certificates and follows no redirects.
class Http {
 public:
  static constexpr std::size_t MaxReplyBytes = std::size_t{8} << 20;

  virtual ~Http() = default;

  /// Never throws. A request with a scheme other than http or https, a control character in its URL or a header, or a
  /// dot segment in its path fails without being sent.
  std::unique_ptr<HttpCall> Send(HttpRequest request);

 private:
  virtual std::unique_ptr<HttpCall> Open(HttpRequest request) = 0;
};

}  // namespace Vusk
