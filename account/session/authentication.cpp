/*
 * Registers, signs in, signs out and refreshes the profile, turning server replies into calls on
 * cloud.session. Authenticate checks the input and starts AuthRequest, which begins a session when
 * the envelope is complete. A registration that got no answer is remembered, so that a repeat can
 * sign in to the account it may have made. For a restored session, RefreshProfile asks the server
 * to confirm it, and Upkeep repeats that after failures until the session is ready.
 */
#include "account/session/authentication.hpp"

#include <utility>

#include "account/cloud.hpp"
#include "account/wire/api_error.hpp"
#include "base/text.hpp"

namespace Vusk::Networking {
namespace {

constexpr double RetrySeconds = 10;
constexpr const char* UsernameTaken = "username_taken";
constexpr const char* UnreadableProfile = "Не удалось прочитать профиль сервера.";

// The token is not checked here, because a refresh does not use the one in its reply; AuthRequest
// checks it for itself.
bool ValidEnvelope(const std::optional<AccountEnvelope>& envelope, const Response& response) {
  return envelope && envelope->account && !envelope->account->id.empty() && envelope->progression &&
         CarriesVerifiedProgress(response.json);
}

}  // namespace

Authentication::Authentication(Cloud& features) : cloud(features), profileRetryAt(features.host) {}

void Authentication::Authenticate(AuthKind kind, const Credentials& typed) {
  if (cloud.authBusy || cloud.session.SignedIn()) {
    return;
  }
  Credentials credentials{NormalizeUsername(typed.username), typed.password, Trim(typed.name)};
  if (!UsernameAccepted(credentials.username)) {
    cloud.SetStatus("Логин: 3–24 латинские буквы, цифры или _.");
  } else if (!PasswordAccepted(kind, credentials.password)) {
    cloud.SetStatus(kind == AuthKind::Register ? "Пароль: от 6 до 12 символов."
                                               : "Введи пароль своего аккаунта (от 6 символов).");
  } else {
    // Expires guards from before this attempt. It has to happen before AuthRequest makes its own
    // guard, which would otherwise expire too.
    cloud.session.AdvanceEpoch();
    cloud.Start(AuthRequest(kind, std::move(credentials)));
  }
}

Routine Authentication::AuthRequest(AuthKind kind, Credentials credentials) {
  const bool registering = kind == AuthKind::Register;
  const SessionGuard guard(cloud);
  auto hold = cloud.authBusy.Raise();
  cloud.SetStatus(registering ? "Создаём аккаунт…" : "Входим…");
  auto response = co_await guard.Post(registering ? "/api/auth/register" : "/api/auth/login", credentials);
  if (response && registering && MadeByUnansweredRegistration(*response, credentials)) {
    // The server made the account before the reply was lost: it is this player's, so sign in to it.
    const auto login =
        co_await guard.Post("/api/auth/login", Credentials{credentials.username, credentials.password, ""});
    if (!login) {
      co_return;
    }
    // A refused login keeps the first response, so the player reads that the name is taken. A
    // login with code 0 replaces it, and the code below then goes on remembering the registration
    // for another try.
    if (login->success || login->code == 0) {
      response = login;
    }
  }
  hold.Release();
  if (!response) {
    co_return;
  }
  if (registering) {
    // Code 0 stands for no answer, so the account may exist and its credentials are kept. Any
    // other code settles the matter and clears them.
    unansweredRegistration =
        response->code == 0 ? std::optional(Credentials{credentials.username, credentials.password, ""}) : std::nullopt;
  } else if (response->success) {
    unansweredRegistration.reset();
  }
  if (const auto envelope = Parse<AccountEnvelope>(*response);
      ValidEnvelope(envelope, *response) && !envelope->token.empty()) {
    cloud.session.Begin(*envelope);
  } else {
    cloud.SetStatus(response->Explain(UnreadableProfile));
  }
}

// A taken name counts as the player's own only if both the name and the password equal those of
// the unanswered attempt. With a different password it remains an ordinary refusal.
bool Authentication::MadeByUnansweredRegistration(const Response& response, const Credentials& credentials) const {
  return !response.success && unansweredRegistration && unansweredRegistration->username == credentials.username &&
         unansweredRegistration->password == credentials.password &&
         FromJson<ApiError>(response.json).value_or(ApiError{}).error == UsernameTaken;
}

void Authentication::Logout() {
  if (cloud.Busy()) {
    return;
  }
  // Copied before ClearSession erases it, because the server still needs the token to end the
  // session.
  const std::string token = cloud.session.Bearer();
  cloud.session.ClearSession(AccountSession::SignedOutStatus);
  if (!token.empty()) {
    // Sent without a SessionGuard and with its reply ignored: the player is already signed out
    // here, whatever the server says.
    cloud.Start(Then(cloud.api.Request("/api/auth/logout", "{}", token), [](const Response&) {}));
  }
}

void Authentication::Refresh() {
  if (cloud.session.SignedIn() && !cloud.Busy()) {
    cloud.Start(RefreshProfile());
  }
}

Routine Authentication::RefreshProfile() {
  const SessionGuard guard(cloud);
  auto hold = cloud.authBusy.Raise();
  co_await guard.WhenWorkerIdle();
  const auto response = co_await guard.Get("/api/account");
  hold.Release();
  if (!response) {
    co_return;
  }
  const auto envelope = Parse<AccountEnvelope>(*response);
  // A valid profile of a different account is also a failure. ValidEnvelope runs first, so the
  // account is known to exist when its id is read.
  if (!ValidEnvelope(envelope, *response) || !cloud.session.Is(envelope->account->id)) {
    FailRefresh(*response);
    co_return;
  }
  cloud.session.Confirm(*envelope);
  cloud.wallet.AcceptEconomy(envelope->economy);
  cloud.profile.AcceptProgression(*envelope->progression, "Облачный профиль обновлён");
}

void Authentication::FailRefresh(const Response& response) {
  profileRetryAt.Postpone(RetrySeconds);
  // The server answered but the profile was unusable, so the cached data is not marked stale and
  // the session is kept.
  if (response.success) {
    cloud.SetStatus(UnreadableProfile);
    return;
  }
  cloud.profile.MarkStale();
  cloud.wallet.MarkStale();
  // Ending the session sets a status of its own, so another is written only when the session goes
  // on.
  if (!cloud.session.EndIfUnauthorized(response)) {
    cloud.SetStatus(cloud.session.Ready() ? response.message
                                          : "Нет связи · профиль из последней синхронизации, новые решения в очереди");
  }
}

void Authentication::Upkeep() {
  // Retries stop once the session is ready. When nobody is signed in, Refresh returns without
  // doing anything.
  if (!cloud.session.Ready() && !cloud.workerBusy && profileRetryAt.Due()) {
    Refresh();
  }
}

}  // namespace Vusk::Networking
