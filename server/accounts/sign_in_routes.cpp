/*
 * Serves registration, login, logout and the account view. Register and Login check the input at
 * once, leave the password to the gate, and finish in a callback that opens a session through
 * SignIn. Time passes before that callback runs, so it checks again whatever may have changed
 * meanwhile.
 */
#include "server/accounts/sign_in_routes.hpp"

#include "account/wire/credentials.hpp"
#include "server/http/call.hpp"
#include "server/http/router.hpp"
#include "server/services.hpp"
#include "server/standings/progression.hpp"

namespace Vusk::Server {
namespace {

using Networking::AuthKind;
using Networking::Credentials;

// One answer for a malformed login, an unknown one and a wrong password, so the reply does not
// tell which it was.
Refusal WrongCredentials() {
  return {Status::Unauthorized, "credentials_invalid", "Неверный логин или пароль."};
}

Networking::AccountEnvelope EnvelopeOf(Services& services, const Account& account) {
  return {.account = account,
          .progression = ProgressionOf(services, account.id),
          .economy = services.wallets.View(account.id),
          .appearance = services.wallets.Appearance(account.id)};
}

// Fills in the token and its expiry, which the envelope from Show leaves unset.
Reply SignIn(Services& services, const Account& account) {
  const Session session = services.accounts.OpenSession(account.id);
  Networking::AccountEnvelope envelope = EnvelopeOf(services, account);
  envelope.token = session.token;
  envelope.expiresAt = session.expiresAt;
  return Ok(envelope);
}

void RequireFreeUsername(Services& services, const std::string& username) {
  if (services.accounts.WithUsername(username)) {
    throw Refusal(Status::Conflict, "username_taken", "Этот логин уже занят.");
  }
}

Outcome Register(Services& services, const Call& call) {
  const auto credentials = call.Body<Credentials>();
  const std::string username = Networking::NormalizeUsername(credentials.username);
  if (!Networking::UsernameAccepted(username)) {
    throw Refusal(Status::BadRequest, "username_invalid", "Логин: 3–24 латинские буквы, цифры или _.");
  }
  if (!Networking::PasswordAccepted(AuthKind::Register, credentials.password)) {
    throw Refusal(Status::BadRequest, "password_invalid", "Пароль: от 6 до 12 символов.");
  }
  // Refuses a taken name before any time is spent on hashing.
  RequireFreeUsername(services, username);

  const std::string name = CleanDisplayName(credentials.name);
  return services.passwords.Hash(credentials.password, [&services, username, name](const PasswordHash& hash) {
    // Another registration may have taken the name during the hashing. Without this check the
    // insert would break the UNIQUE rule instead of answering with a 409.
    RequireFreeUsername(services, username);
    // The display name can be empty once cleaned, for example when it held only spaces. The
    // username then stands in for it.
    return SignIn(services, services.accounts.Create(username, name.empty() ? username : name, hash));
  });
}

Outcome Login(Services& services, const Call& call) {
  const auto credentials = call.Body<Credentials>();
  const std::string username = Networking::NormalizeUsername(credentials.username);
  if (!Networking::UsernameAccepted(username) || !Networking::PasswordAccepted(AuthKind::Login, credentials.password)) {
    throw WrongCredentials();
  }

  const auto account = services.accounts.WithUsername(username);
  // With no account, nothing is passed as the stored password, and Check then always reports
  // false.
  const auto stored = account ? std::optional(services.accounts.PasswordOf(account->id)) : std::nullopt;
  return services.passwords.Check(username, credentials.password, stored, [&services, account](bool correct) {
    // The order matters: account is empty for an unknown login, but correct is then false and
    // account->id is never read. Find catches an account deleted while the password was being
    // checked.
    if (!correct || !services.accounts.Find(account->id)) {
      throw WrongCredentials();
    }
    return SignIn(services, *account);
  });
}

Reply Logout(Services& services, const Call& call) {
  // Called only for its 401 when the token has no live session.
  std::ignore = services.accounts.Require(call);
  services.accounts.CloseSession(call.bearer);
  return Ok();
}

Reply Show(Services& services, const Call& call) {
  return Ok(EnvelopeOf(services, services.accounts.Require(call)));
}

}  // namespace

void AddSignInRoutes(Router& router, Services& services) {
  router.Post("/api/auth/register", services, Register);
  router.Post("/api/auth/login", services, Login);
  router.Post("/api/auth/logout", services, Logout);
  router.Get("/api/account", services, Show);
}

}  // namespace Vusk::Server
