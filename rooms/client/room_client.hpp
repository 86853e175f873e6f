// The game's side of online rooms: the session, its requests, the move buffer, matchmaking and invitations.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host/component.hpp"

namespace Vusk::QA {
class Inspector;
}

namespace Vusk::UI {
class VuskApp;
}

namespace Vusk::Networking {

/// The application adds it during its own start-up, so the client begins its work in OnStart.
class RoomClient final : public Component {
 public:
  RoomClient(Host& home, UI::VuskApp& owner);

  void OnStart() override;

  void Join(const std::string& inviteCode, const std::string& name);
  /// Whether a duel move may be buffered now.
  [[nodiscard]] bool CanQueueMove() const;
  /// Whether a paid entry still awaits its answer.
  [[nodiscard]] bool HasPendingRankedEntry();

  [[nodiscard]] bool IsMatchmaking() const;
  [[nodiscard]] bool HasPendingMatchmakingCancellation() const;
  void CancelMatchmaking();

  [[nodiscard]] bool CanInviteAccountPlayer() const;
  /// Sending the same request id again is safe.
  void InvitePlayer(const std::string& username, const std::string& requestId,
                    std::function<void(bool sent, const std::string& message)> complete);
  /// The room code in an invitation link; nothing for any other text.
  [[nodiscard]] std::optional<std::string> TryRoomInvite(std::string_view url) const;
  /// Roughly how many players are online; -1 while unknown.
  [[nodiscard]] int OnlineCount() const;

  /// Scheme, host and optional port of the game server.
  std::string apiOrigin;

 private:
  friend class QA::Inspector;

  [[maybe_unused]] UI::VuskApp& app;  // TODO: drop the attribute once the bodies use it.
};

}  // namespace Vusk::Networking
