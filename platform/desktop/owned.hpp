// Ownership of an object that a C library hands out.
#pragma once

#include <memory>

namespace Vusk {

template <auto Free>
struct FreeWith {
  template <class T>
  void operator()(T* object) const {
    Free(object);
  }
};

/// `Owned<SDL_Window, SDL_DestroyWindow>`.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace Vusk
