// A flag that is set for as long as the routine that raised it keeps hold of it.
#pragma once

#include <memory>
#include <utility>

namespace Vusk::Networking {

class BusyFlag {
 public:
  /// Clears the flag when it is released or destroyed, unless another holder has raised the flag since.
  class [[nodiscard]] Hold {
   public:
    void Release() { token.reset(); }
    /// Whether the flag was reset or raised again, so that this holder's work is no longer wanted.
    [[nodiscard]] bool Superseded() const { return token && *token; }

   private:
    friend class BusyFlag;
    std::shared_ptr<bool> token = std::make_shared<bool>(false);
  };

  Hold Raise() {
    Reset();
    Hold hold;
    holder = hold.token;
    return hold;
  }

  /// Clears the flag and supersedes its holder.
  void Reset() {
    if (const auto superseded = std::exchange(holder, {}).lock()) {
      *superseded = true;
    }
  }

  explicit operator bool() const { return !holder.expired(); }

 private:
  std::weak_ptr<bool> holder;
};

}  // namespace Vusk::Networking
