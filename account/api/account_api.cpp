/*
 * Checks the origin, sends the request through CallApi with the token and the feature list, and
 * sees to it that a failure carries a text for the player.
 */
#include "account/api/account_api.hpp"

#include <utility>

#include "account/api/api_call.hpp"
#include "account/wire/api_error.hpp"
#include "platform/services/url.hpp"

namespace Vusk::Networking {
namespace {

constexpr const char* Features = "shapes-v1,cup-funds-v2,cup-entry-v3,cup-combat-v3";

}  // namespace

// HTTPS passes for any host. Plain HTTP needs both a loopback host and a development build, and an
// origin that does not parse is refused.
bool AccountOriginAllowed(std::string_view origin, bool development) {
  const std::optional<Url> url = Url::Parse(origin);
  return url && (url->scheme == "https" || (url->scheme == "http" && url->IsLoopback() && development));
}

RoutineOf<Response> AccountApi::Request(std::string path, std::optional<std::string> body, std::string bearer) const {
  // Checked before anything is sent, so the token stays here. The code remains 0, which Permanent
  // does not count as a final answer.
  if (!AccountOriginAllowed(origin, development)) {
    co_return Response{.message = "Для аккаунта требуется защищённое соединение HTTPS."};
  }
  Response response = co_await CallApi(origin, {std::move(path), std::move(body), std::move(bearer), Features});
  if (response.success) {
    // A success may carry a message of its own as well.
    response.message = FromJson<ApiError>(response.json).value_or(ApiError{}).message;
  }
  // The server's own words win; the fallback for 429 asks the player to wait, and the other covers
  // the remaining failures.
  response.message =
      MessageOr(response, response.code == HttpTooManyRequests ? "Слишком много запросов. Подожди немного."
                                                               : "Нет связи с сервером. Попробуй ещё раз.");
  co_return response;
}

}  // namespace Vusk::Networking
