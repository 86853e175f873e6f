/*
 * Opens libcurl at run time and looks up each call by name, so that the result is either a full
 * table of function pointers or nothing. The text in `why` serves twice: during the lookups it
 * holds the file's name, from which a failed one builds its message.
 */
#include "platform/desktop/http/curl_library.hpp"

#include <dlfcn.h>
#include <fmt/format.h>

namespace Vusk {

namespace {

// Expects `why` to hold the file's name, and turns it into a message such as "libcurl.so.4 lacks
// curl_multi_poll".
template <class Function>
bool Find(void* library, const char* name, Function& function, std::string& why) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function) {
    why = fmt::format("{} lacks {}", why, name);
  }
  return function != nullptr;
}

}  // namespace

std::optional<CurlLibrary> CurlLibrary::Open(const std::string& file, std::string& why) {
  // Resolving everything now makes a missing dependency fail here and not at some later call; the
  // local scope keeps the library's symbols from serving libraries loaded afterwards.
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    // Read straight away, as a later call of the dl family may replace the message.
    const char* error = dlerror();
    why = error ? error : file + " cannot be opened";
    return std::nullopt;
  }
  why = file;
  CurlLibrary library;
  // Stops at the first call that is missing, so the message names that one alone.
  const bool complete = Find(handle, "curl_global_init", library.globalInit, why) &&
                        Find(handle, "curl_global_cleanup", library.globalCleanup, why) &&
                        Find(handle, "curl_easy_init", library.easyInit, why) &&
                        Find(handle, "curl_easy_cleanup", library.easyCleanup, why) &&
                        Find(handle, "curl_easy_setopt", library.easySetOption, why) &&
                        Find(handle, "curl_easy_getinfo", library.easyGetInfo, why) &&
                        Find(handle, "curl_easy_strerror", library.easyError, why) &&
                        Find(handle, "curl_slist_append", library.listAppend, why) &&
                        Find(handle, "curl_slist_free_all", library.listFree, why) &&
                        Find(handle, "curl_multi_init", library.multiInit, why) &&
                        Find(handle, "curl_multi_cleanup", library.multiCleanup, why) &&
                        Find(handle, "curl_multi_add_handle", library.multiAdd, why) &&
                        Find(handle, "curl_multi_remove_handle", library.multiRemove, why) &&
                        Find(handle, "curl_multi_perform", library.multiPerform, why) &&
                        Find(handle, "curl_multi_poll", library.multiPoll, why) &&
                        Find(handle, "curl_multi_wakeup", library.multiWakeup, why) &&
                        Find(handle, "curl_multi_info_read", library.multiInfoRead, why);
  if (!complete) {
    dlclose(handle);
    return std::nullopt;
  }
  // Leaves no file name behind that could pass for an error.
  why.clear();
  return library;
}

}  // namespace Vusk
