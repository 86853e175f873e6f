// The game's side of online rooms: the session, its requests, the move buffer, matchmaking and invitations.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/completions.hpp"
#include "account/wire/room_snapshot.hpp"
#include "base/event.hpp"
#include "platform/host/component.hpp"

namespace Vusk::QA {
class Inspector;
}

namespace Vusk::UI {
class VuskApp;
}

namespace Vusk::Networking {

struct RoomFeatures;

/// The one face of the features in the folders beside this file. It draws nothing: what it learns, and why it refuses,
/// goes to the application's room bridge. The application adds it during its own start-up, so it begins in OnStart.
class RoomClient final : public Component {
 public:
  RoomClient(Host& home, UI::VuskApp& owner);
  ~RoomClient() override;

  void OnStart() override;
  void OnFrame() override;
  void OnPause(bool paused) override;
  /// Sends no leave notice and keeps the stored session, so the next start resumes the room.
  void OnDestroy() override;

  // Entering a room. Each leaves the room that is held.
  /// The mode "race" stands for a duel of that type.
  void Create(const std::string& mode, const std::string& name);
  void CreateDuel(const std::string& mode, const std::string& name, const std::string& duelType);
  /// A race first asks the player for its stake.
  void CreateRanked(const std::string& name, const std::string& duelType = DuelType::Classic);
  void CreateWeekly(const std::string& name);
  void Join(const std::string& inviteCode, const std::string& name);
  /// Whether a paid entry of the signed-in account still awaits its answer.
  [[nodiscard]] bool HasPendingRankedEntry();
  void RetryRankedEntry();

  // The room that is held.
  /// The type is a move, an undo or a reset of Core::ActionType.
  void Action(const std::string& type, int chipId, int revision);
  /// Whether a duel move may be buffered now.
  [[nodiscard]] bool CanQueueMove() const;
  void Leave();

  // The common queue.
  void BeginMatchmaking(const std::string& duelType = DuelType::Race, bool ranked = false);
  void CancelMatchmaking();
  [[nodiscard]] bool IsMatchmaking() const;
  [[nodiscard]] bool HasPendingMatchmakingCancellation() const;

  // Other players.
  [[nodiscard]] bool CanInviteAccountPlayer() const;
  /// Sending the same request id again is safe.
  void InvitePlayer(const std::string& username, const std::string& requestId, Completion complete);
  /// The room code in an invitation link; nothing for any other text.
  [[nodiscard]] std::optional<std::string> TryRoomInvite(std::string_view url) const;
  /// Roughly how many players are online; -1 while unknown.
  [[nodiscard]] int OnlineCount() const;

  void LoadWeeklyRequested();

  /// Scheme, host and optional port of the game server.
  std::string apiOrigin;
  /// A leave notice has ended; true when the server no longer holds the seat.
  Event<bool> RoomLeaveCompleted;

 private:
  friend class QA::Inspector;

  void Subscribe();
  void UpdateRoomExtras();

  UI::VuskApp& app;
  std::unique_ptr<RoomFeatures> features;
  std::vector<Subscription> subscriptions;
};

}  // namespace Vusk::Networking
