// Catches what an operation of the game reports later, for a scenario to wait on.
#pragma once

#include <memory>
#include <optional>

namespace Vusk::QA {

template <class T>
class Outcome {
 public:
  /// A completion or an event handler that keeps its first argument. It may outlive this object.
  [[nodiscard]] auto Receiver() const {
    return [slot = received](const T& value, const auto&...) { *slot = value; };
  }

  [[nodiscard]] bool Arrived() const { return received->has_value(); }
  /// Throws before it has arrived.
  [[nodiscard]] const T& Value() const { return received->value(); }
  [[nodiscard]] bool Is(const T& expected) const { return *received == expected; }

 private:
  std::shared_ptr<std::optional<T>> received = std::make_shared<std::optional<T>>();
};

}  // namespace Vusk::QA
