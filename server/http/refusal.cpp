/*
 * Makes refusals that carry a status and an error code, and turns them into the JSON reply that
 * the client gets. The functions below return a refusal instead of throwing it, so a caller can
 * throw it from a rule or send its AsReply at once.
 */
#include "server/http/refusal.hpp"

#include <utility>

#include "account/wire/api_error.hpp"
#include "account/wire/deletion.hpp"
#include "base/record.hpp"

namespace Vusk::Server {

namespace DeletionError = Networking::DeletionError;

Refusal::Refusal(Status httpStatus, std::string errorCode, const std::string& message)
    : std::runtime_error(message), status(httpStatus), code(std::move(errorCode)) {}

Reply Refusal::AsReply() const {
  // `what()` gives back the message handed to std::runtime_error.
  return {status, ToJson(Networking::ApiError{.error = code, .message = what()})};
}

Refusal InvalidRequest() {
  return {Status::BadRequest, DeletionError::RequestInvalid, "Сервер не понял запрос."};
}

Refusal RequestTooLarge() {
  return {Status::TooLarge, "request_too_large", "Запрос слишком велик."};
}

Refusal AccountRequired() {
  return {Status::Unauthorized, DeletionError::AccountRequired, "Войди в аккаунт."};
}

Refusal MatchActive() {
  return {Status::Conflict, DeletionError::MatchActive, "Сначала заверши текущую партию или турнир."};
}

}  // namespace Vusk::Server
