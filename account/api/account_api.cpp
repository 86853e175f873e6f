#include "account/api/account_api.hpp"

#include <utility>

#include "account/wire/api_error.hpp"
#include "platform/host/waits.hpp"
#include "platform/services/url.hpp"

namespace Vusk::Networking {
namespace {

constexpr const char* Features = "shapes-v1,cup-funds-v2,cup-entry-v3,cup-combat-v3";
constexpr double TimeoutSeconds = 15;

std::string WithoutTrailingSlashes(const std::string& origin) {
  return origin.substr(0, origin.find_last_not_of('/') + 1);
}

std::string MessageOf(const HttpResponse& reply) {
  if (const auto refusal = FromJson<ApiError>(reply.body); refusal && !refusal->message.empty()) {
    return refusal->message;
  }
  return reply.status == HttpTooManyRequests ? "Слишком много запросов. Подожди немного."
                                             : "Нет связи с сервером. Попробуй ещё раз.";
}

}  // namespace

bool AccountOriginAllowed(std::string_view origin, bool development) {
  const std::optional<Url> url = Url::Parse(origin);
  return url && (url->scheme == "https" || (url->scheme == "http" && url->IsLoopback() && development));
}

RoutineOf<Response> AccountApi::Request(std::string path, std::optional<std::string> body, std::string bearer) const {
  if (!AccountOriginAllowed(origin, development)) {
    co_return Response{.message = "Для аккаунта требуется защищённое соединение HTTPS."};
  }
  HttpRequest request{.method = body ? "POST" : "GET",
                      .url = WithoutTrailingSlashes(origin) + path,
                      .headers = {{"X-Vusk-Features", Features}},
                      .body = std::move(body),
                      .timeoutSeconds = TimeoutSeconds};
  if (request.body) {
    request.headers.push_back({"Content-Type", "application/json"});
  }
  if (!bearer.empty()) {
    request.headers.push_back({"Authorization", "Bearer " + bearer});
  }
  const HttpResponse reply = co_await Fetch(std::move(request));
  co_return Response{reply.Succeeded(), reply.status, reply.body, MessageOf(reply)};
}

}  // namespace Vusk::Networking
