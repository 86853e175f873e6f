/*
 * Turns an ApiCall into an HTTP request, waits for the reply and condenses it into a Response.
 */
#include "account/api/api_call.hpp"

#include <utility>

#include "account/wire/api_error.hpp"
#include "platform/host/waits.hpp"

namespace Vusk::Networking {
namespace {

std::string WithoutTrailingSlashes(const std::string& origin) {
  return origin.substr(0, origin.find_last_not_of('/') + 1);
}

std::string MessageOf(const HttpResponse& reply) {
  return reply.Succeeded() ? "" : FromJson<ApiError>(reply.body).value_or(ApiError{}).message;
}

}  // namespace

RoutineOf<Response> CallApi(std::string origin, ApiCall call) {
  // Initializers run in the order written, so the method is chosen before the body is moved away.
  // Later tests must look at request.body, not call.body.
  HttpRequest request{.method = call.body ? "POST" : "GET",
                      .url = WithoutTrailingSlashes(origin) + call.path,
                      .body = std::move(call.body),
                      .timeoutSeconds = call.timeoutSeconds};
  if (!call.features.empty()) {
    request.headers.push_back({"X-Vusk-Features", call.features});
  }
  if (request.body) {
    request.headers.push_back({"Content-Type", "application/json"});
  }
  if (!call.bearer.empty()) {
    request.headers.push_back({"Authorization", "Bearer " + call.bearer});
  }
  const HttpResponse reply = co_await Fetch(std::move(request));
  co_return Response{reply.Succeeded(), reply.status, reply.body, MessageOf(reply)};
}

}  // namespace Vusk::Networking
