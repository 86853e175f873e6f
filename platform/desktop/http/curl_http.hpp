// The HTTP client of the desktop.
#pragma once

#include <memory>
#include <string>

#include "platform/services/http.hpp"

namespace Vusk {

/// Exchanges run on one background thread, started by the first of them, so that no handshake ever holds up a frame.
class CurlHttp final : public Http {
 public:
  /// A release build speaks HTTPS alone; a development one may also talk plain HTTP to a server of its own.
  enum class PlainHttp { Allowed, Refused };

  /// Trusts the certificates in the PEM file instead of the system's, when one is named.
  explicit CurlHttp(std::string certificatesFile = "", PlainHttp plain = PlainHttp::Allowed);
  /// Gives the exchanges under way a moment to finish: the game says its goodbyes just before it closes.
  ~CurlHttp() override;

 private:
  class Worker;

  std::unique_ptr<HttpCall> Open(HttpRequest request) override;

  std::string trustedCertificates;
  PlainHttp plainHttp;
  std::unique_ptr<Worker> worker;
};

}  // namespace Vusk
