// Events with any number of subscribers.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Vusk {

/// Keeps a handler subscribed for as long as it lives. It may outlive its event.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<void> subscribed) : handler(std::move(subscribed)) {}

  void Reset() { handler.reset(); }

 private:
  std::shared_ptr<void> handler;
};

/// Calls its handlers in the order they subscribed. A handler may subscribe, unsubscribe or destroy the event.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Subscription Subscribe(Handler handler) {
    std::erase_if(handlers, [](const auto& entry) { return entry.expired(); });
    auto shared = std::make_shared<Handler>(std::move(handler));
    handlers.push_back(shared);
    return Subscription(std::move(shared));
  }

  void operator()(Args... args) const {
    const auto subscribed = handlers;
    for (const auto& entry : subscribed) {
      if (const auto handler = entry.lock()) {
        (*handler)(args...);
      }
    }
  }

 private:
  std::vector<std::weak_ptr<Handler>> handlers;
};

}  // namespace Vusk
