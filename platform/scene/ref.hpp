// Weak handles to nodes and behaviours, which die while others still point at them.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace Vusk {

class Behaviour;
class Node;

/// What a Ref can point at.
class Referable {
 public:
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

  bool IsDestroyed() const { return !*alive; }

 protected:
  Referable() = default;
  ~Referable() { MarkDestroyed(); }
  void MarkDestroyed() { *alive = false; }

 private:
  template <class>
  friend class Ref;

  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// Throws std::logic_error.
[[noreturn]] void ThrowEmptyRef();

/// Reads as empty once its target is destroyed; dereferencing an empty one throws. The handle of a behaviour converts
/// to the handle of its node, so whatever takes a Ref<Node> also takes a label or a button.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::derived_from<U, Referable> && std::convertible_to<U*, T*>
  Ref(U& object) : target(&object), alive(static_cast<const Referable&>(object).alive) {}

  template <class U>
    requires std::same_as<T, Node> && std::derived_from<U, Behaviour>
  Ref(U& behaviour) : Ref(behaviour.GetNode()) {}

  template <class U>
    requires(!std::same_as<U, T>) && (std::derived_from<U, T> || std::same_as<T, Node>)
  Ref(const Ref<U>& other) : Ref(other ? Ref(*other) : Ref()) {}

  /// Null when empty.
  T* Get() const { return alive && *alive ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) {
      ThrowEmptyRef();
    }
    return *target;
  }
  /// All empty handles are equal.
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* target = nullptr;
  std::shared_ptr<const bool> alive;
};

}  // namespace Vusk
