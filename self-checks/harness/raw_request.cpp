/*
 * Translates a RawRequest for Fetch and returns Fetch's routine directly, without awaiting it.
 */
#include "self-checks/harness/raw_request.hpp"

#include "platform/host/waits.hpp"

namespace Vusk::QA {

RoutineOf<HttpResponse> Send(RawRequest request) {
  HttpRequest http{.url = request.url, .body = request.body, .timeoutSeconds = request.timeoutSeconds};
  // Presence decides, not content: a body of "" still makes a POST.
  if (request.body) {
    http.method = "POST";
    http.headers.push_back({"Content-Type", "application/json"});
  }
  if (!request.bearer.empty()) {
    http.headers.push_back({"Authorization", "Bearer " + request.bearer});
  }
  return Fetch(std::move(http));
}

}  // namespace Vusk::QA
