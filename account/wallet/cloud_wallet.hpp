// The game's copy of the wallet that the server keeps.
#pragma once

#include <optional>
#include <string>

#include "core/economy/economy_state.hpp"

namespace Vusk::Networking {

struct Cloud;

class CloudWallet {
 public:
  explicit CloudWallet(Cloud& features) : cloud(features) {}

  [[nodiscard]] const std::optional<Core::EconomyState>& Economy() const { return economy; }
  /// Whether there is a copy and nothing has cast doubt on it since the server sent it.
  [[nodiscard]] bool Fresh() const { return fresh; }
  void MarkStale() { fresh = false; }

  /// Neither an invalid snapshot nor an older one replaces the copy.
  void AcceptEconomy(const std::optional<Core::EconomyState>& value, bool confirmed = true);
  /// Takes a snapshot that came with the reply to some other request of that account.
  void ReceiveRoomEconomy(const std::string& owner, const std::optional<Core::EconomyState>& value);
  void Forget();

 private:
  Cloud& cloud;
  std::optional<Core::EconomyState> economy;
  bool fresh = false;
};

}  // namespace Vusk::Networking
