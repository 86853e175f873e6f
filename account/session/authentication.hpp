// Registering, signing in and out, and having the server confirm a session.
#pragma once

#include <optional>

#include "account/api/response.hpp"
#include "account/flow/due_timer.hpp"
#include "account/wire/credentials.hpp"
#include "platform/host/routine.hpp"

namespace Vusk::Networking {

struct Cloud;

class Authentication {
 public:
  explicit Authentication(Cloud& features);

  void Authenticate(AuthKind kind, const Credentials& typed);
  void Logout();
  void Refresh();
  /// Reloads the profile and the wallet, whether or not the client is busy.
  Routine RefreshProfile();

  /// Tries again to confirm a restored session, when that is due.
  void Upkeep();
  void RetryAtOnce() { profileRetryAt.Wake(); }

 private:
  Routine AuthRequest(AuthKind kind, Credentials credentials);
  void FailRefresh(const Response& response);
  /// Whether a refusal of a login as taken answers a repeat of the registration that got no reply.
  [[nodiscard]] bool MadeByUnansweredRegistration(const Response& response, const Credentials& credentials) const;

  Cloud& cloud;
  DueTimer profileRetryAt;
  /// The login and password of a registration that got no reply: the server may have made the account.
  std::optional<Credentials> unansweredRegistration;
};

}  // namespace Vusk::Networking
