// The calls of libcurl that the HTTP client makes. The library, and the TLS and other libraries that it brings, is
// opened only when the first exchange begins, so that no start of the game waits for them.
#pragma once

#include <optional>
#include <string>

#include <curl/curl.h>

namespace Vusk {

struct CurlLibrary {
  static constexpr const char* File = "libcurl.so.4";

  /// Nothing when the file or one of its calls is missing; `why` then says what was wrong. A library that opens is
  /// never closed: the TLS library under it keeps state of its own for the rest of the process.
  static std::optional<CurlLibrary> Open(const std::string& file, std::string& why);

  decltype(&curl_global_init) globalInit = nullptr;
  decltype(&curl_global_cleanup) globalCleanup = nullptr;
  decltype(&curl_easy_init) easyInit = nullptr;
  decltype(&curl_easy_cleanup) easyCleanup = nullptr;
  decltype(&curl_easy_setopt) easySetOption = nullptr;
  decltype(&curl_easy_getinfo) easyGetInfo = nullptr;
  decltype(&curl_easy_strerror) easyError = nullptr;
  decltype(&curl_slist_append) listAppend = nullptr;
  decltype(&curl_slist_free_all) listFree = nullptr;
  decltype(&curl_multi_init) multiInit = nullptr;
  decltype(&curl_multi_cleanup) multiCleanup = nullptr;
  decltype(&curl_multi_add_handle) multiAdd = nullptr;
  decltype(&curl_multi_remove_handle) multiRemove = nullptr;
  decltype(&curl_multi_perform) multiPerform = nullptr;
  decltype(&curl_multi_poll) multiPoll = nullptr;
  decltype(&curl_multi_wakeup) multiWakeup = nullptr;
  decltype(&curl_multi_info_read) multiInfoRead = nullptr;
};

}  // namespace Vusk
