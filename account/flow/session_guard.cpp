/*
 * Remembers the session's epoch at construction and treats any different epoch as expiry. The
 * waits end on either the condition or expiry, and requests compare the epoch both before sending
 * and after the reply.
 */
#include "account/flow/session_guard.hpp"

#include <utility>

#include "account/cloud.hpp"
#include "platform/host/waits.hpp"

namespace Vusk::Networking {

SessionGuard::SessionGuard(const Cloud& features) : cloud(features), epoch(features.session.Epoch()) {}

bool SessionGuard::Expired() const {
  return cloud.session.Epoch() != epoch;
}

RoutineOf<bool> SessionGuard::When(std::function<bool()> condition) const {
  // Expiry is tested first, so the condition is not evaluated for a session that has already
  // changed.
  co_await Until([&] { return Expired() || condition(); });
  co_return !Expired();
}

RoutineOf<bool> SessionGuard::WhenBackgroundIdle() const {
  return When([this] { return !cloud.workerBusy && !cloud.importBusy; });
}

RoutineOf<bool> SessionGuard::WhenWorkerIdle() const {
  return When([this] { return !cloud.workerBusy; });
}

RoutineOf<std::optional<Response>> SessionGuard::Send(std::string path, std::optional<std::string> body) const {
  // By now the token may be another player's.
  if (Expired()) {
    co_return std::nullopt;
  }
  Response response = co_await cloud.api.Request(std::move(path), std::move(body), cloud.session.Bearer());
  // Even a successful reply is dropped if the epoch moved during the wait.
  co_return Expired() ? std::nullopt : std::optional(std::move(response));
}

}  // namespace Vusk::Networking
