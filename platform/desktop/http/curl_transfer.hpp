// One HTTP exchange, set up as a libcurl handle.
#pragma once

#include <string>

#include <curl/curl.h>

#include "platform/desktop/owned.hpp"
#include "platform/services/http.hpp"

namespace Vusk {

class CurlTransfer {
 public:
  /// Without `plainHttp`, an http URL fails before anything is sent.
  CurlTransfer(HttpRequest sent, const std::string& trustedCertificates, bool plainHttp);
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  [[nodiscard]] CURL* Handle() const { return handle.get(); }
  HttpResponse Finish(CURLcode result);

 private:
  static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* transfer);

  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(handle.get(), option, value);
  }
  void SetHeaders();
  void AddHeader(const std::string& line);

  HttpRequest request;
  std::string received;
  Owned<curl_slist, curl_slist_free_all> headers;
  Owned<CURL, curl_easy_cleanup> handle{curl_easy_init()};
};

}  // namespace Vusk
