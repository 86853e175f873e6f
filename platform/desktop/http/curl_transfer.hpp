// One HTTP exchange, set up as a libcurl handle.
#pragma once

#include <string>

#include "platform/desktop/http/curl_library.hpp"
#include "platform/services/http.hpp"

namespace Vusk {

class CurlTransfer {
 public:
  /// Without `plainHttp`, an http URL fails before anything is sent.
  CurlTransfer(const CurlLibrary& library, HttpRequest sent, const std::string& trustedCertificates, bool plainHttp);
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;
  ~CurlTransfer();

  [[nodiscard]] CURL* Handle() const { return handle; }
  /// Not CURLE_OK when the handle could not be made or an option could not be set: then it must not run.
  [[nodiscard]] CURLcode SetUp() const { return setUp; }
  HttpResponse Finish(CURLcode result);

 private:
  static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* transfer);
  /// Called each time the request is about to go out. The library sends a request again by itself when a reused
  /// connection closes before any reply, although the server may well have handled it: a registration would then meet
  /// the account that it had just made. So only the first sending is let through.
  static int BeforeSending(void* transfer, char* serverAddress, char* localAddress, int serverPort, int localPort);

  template <class Value>
  void Set(CURLoption option, Value value) {
    if (setUp == CURLE_OK) {
      setUp = curl.easySetOption(handle, option, value);
    }
  }
  void SetHeaders();
  void AddHeader(const std::string& line);

  const CurlLibrary& curl;
  HttpRequest request;
  std::string received;
  int sendings = 0;
  curl_slist* headers = nullptr;
  CURL* handle = curl.easyInit();
  CURLcode setUp = handle ? CURLE_OK : CURLE_OUT_OF_MEMORY;
};

}  // namespace Vusk
