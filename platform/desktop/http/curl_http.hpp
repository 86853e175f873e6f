// The HTTP client of the desktop.
#pragma once

#include <memory>
#include <string>

#include "platform/desktop/http/curl_library.hpp"
#include "platform/services/http.hpp"

namespace Vusk {

class Log;

/// Exchanges run on one background thread, which also opens libcurl, so that no handshake ever holds up a frame. The
/// thread starts only when it is told to begin: until then the exchanges wait, queued.
class CurlHttp final : public Http {
 public:
  /// A release build speaks HTTPS alone; a development one may also talk plain HTTP to a server of its own.
  enum class PlainHttp { Allowed, Refused };

  /// Trusts the certificates in the PEM file instead of the system's, when one is named. When the library cannot be
  /// opened, every exchange fails, and the log is told why once.
  explicit CurlHttp(const Log& log, std::string certificatesFile = "", PlainHttp plain = PlainHttp::Allowed,
                    std::string libraryFile = CurlLibrary::File);
  /// Gives the exchanges under way a moment to finish: the game says its goodbyes just before it closes. Those that
  /// never began fail without being sent.
  ~CurlHttp() override;

  /// Starts the exchanges held so far and those to come. The desktop calls it once the first frame is on screen, so
  /// that loading the library and the first handshake never compete with the first picture. Once is enough.
  void Begin();

 private:
  class Worker;

  std::unique_ptr<HttpCall> Open(HttpRequest request) override;

  std::unique_ptr<Worker> worker;
};

}  // namespace Vusk
