// How an operation's result reaches the caller's completion.
#pragma once

#include <optional>
#include <string>

#include "platform/host/routine.hpp"

namespace Vusk::Networking {

template <class Value>
struct Answer {
  Value value{};
  std::string message;
};

/// A routine that answers its caller, or ends in silence when the session that asked is gone.
template <class Value>
using Answering = RoutineOf<std::optional<Answer<Value>>>;

using Verdict = Answer<bool>;

/// Calls the completion unless it is empty.
template <class Callback, class... Arguments>
void Tell(const Callback& complete, const Arguments&... arguments) {
  if (complete) {
    complete(arguments...);
  }
}

/// The routine has ended, and let go of its busy flags, by the time the completion runs.
template <class Value, class Callback>
Routine Deliver(Answering<Value> routine, Callback complete) {
  if (const auto answer = co_await routine) {
    Tell(complete, answer->value, answer->message);
  }
}

}  // namespace Vusk::Networking
