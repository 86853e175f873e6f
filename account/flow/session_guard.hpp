// Ties a routine to the session in which it began, so that a late reply never touches the next one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "account/api/response.hpp"
#include "platform/host/routine.hpp"

namespace Vusk::Networking {

struct Cloud;

/// A local of the routine that it guards.
class SessionGuard {
 public:
  explicit SessionGuard(const Cloud& features);

  /// Whether a sign-in, a sign-out or a deletion has begun since.
  [[nodiscard]] bool Expired() const;

  /// Waits until the condition holds; false when the guard expired first.
  RoutineOf<bool> When(std::function<bool()> condition) const;
  /// Waits until the queue's worker and the guest import, whose replies also carry the wallet, have ended.
  RoutineOf<bool> WhenBackgroundIdle() const;
  RoutineOf<bool> WhenWorkerIdle() const;

  /// Sends the request with the session's token. Nothing when the guard expired on the way.
  RoutineOf<std::optional<Response>> Send(std::string path, std::optional<std::string> body) const;
  RoutineOf<std::optional<Response>> Get(std::string path) const { return Send(std::move(path), std::nullopt); }
  template <Record Body>
  RoutineOf<std::optional<Response>> Post(std::string path, const Body& body) const {
    return Send(std::move(path), ToJson(body));
  }

 private:
  const Cloud& cloud;
  int epoch;
};

}  // namespace Vusk::Networking
