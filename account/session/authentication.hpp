// Registering, signing in and out, and having the server confirm a session.
#pragma once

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

  Cloud& cloud;
  DueTimer profileRetryAt;
};

}  // namespace Vusk::Networking
