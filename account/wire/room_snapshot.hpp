// The server's state of one room, as one seat sees it. Times are Unix milliseconds on the server's clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.hpp"
#include "core/economy/economy_state.hpp"
#include "core/puzzle/level.hpp"

namespace Vusk::Networking {

/// A race is a duel whose type is DuelType::Race.
namespace RoomMode {
inline constexpr const char* Duel = "duel";
inline constexpr const char* Coop = "coop";
}  // namespace RoomMode

namespace DuelType {
inline constexpr const char* Classic = "classic";
inline constexpr const char* Race = "race";
}  // namespace DuelType

/// Of a room, of a race's whole match, and of a seat's phase in a race.
namespace RoomStatus {
inline constexpr const char* Waiting = "waiting";
inline constexpr const char* Countdown = "countdown";
inline constexpr const char* Playing = "playing";
inline constexpr const char* Intermission = "intermission";
inline constexpr const char* Finished = "finished";
}  // namespace RoomStatus

namespace FinishReason {
inline constexpr const char* Completed = "completed";
inline constexpr const char* Disconnect = "disconnect";
inline constexpr const char* Surrender = "surrender";
inline constexpr const char* Forfeit = "forfeit";
inline constexpr const char* Deadline = "deadline";
inline constexpr const char* DeadlineDraw = "deadline_draw";
}  // namespace FinishReason

/// The game takes any other state for Settled too.
namespace StakeState {
inline constexpr const char* Reserved = "reserved";
inline constexpr const char* Refunded = "refunded";
inline constexpr const char* Settled = "settled";
}  // namespace StakeState

inline constexpr int ClassicDuelLevels = 3;
inline constexpr int RaceLevels = 12;
inline constexpr int RankedRaceEntryFee = 20;
inline constexpr int RankedRacePrize = 40;

struct RoomPlayer {
  std::string name;
  int levelIndex = 0;
  /// 0 while the player is still playing.
  std::int64_t finishedAt = 0;
  bool connected = false;
  /// On the current field.
  int moves = 0;
  int completed = 0;
  int totalMoves = 0;
  std::int64_t elapsedMs = 0;
  std::string phase;
  std::int64_t lastSeen = 0;
  /// Empty for a guest.
  std::string accountId;
  int rating = 0;
  VUSK_FIELDS(name, levelIndex, finishedAt, connected, moves, completed, totalMoves, elapsedMs, phase, lastSeen,
              accountId, rating)
};

/// The field that was finished last.
struct RoomResult {
  std::string id;
  int levelIndex = 0;
  int moves = 0;
  int par = 0;
  bool perfect = false;
  VUSK_FIELDS(id, levelIndex, moves, par, perfect)
};

/// One finished field of a co-op room.
struct RoomAlbumEntry {
  int levelIndex = 0;
  int moves = 0;
  int par = 0;
  bool perfect = false;
  VUSK_FIELDS(levelIndex, moves, par, perfect)
};

struct RoomRaceRules {
  int parTotal = 0;
  /// The length of the race.
  std::int64_t deadlineMs = 0;
  std::string scoring;
  VUSK_FIELDS(parTotal, deadlineMs, scoring)
};

struct RoomStake {
  int entryFee = 0;
  int prize = 0;
  /// What the own seat received at the end.
  int receivedCoins = 0;
  bool paid = false;
  std::string state;
  VUSK_FIELDS(entryFee, prize, receivedCoins, paid, state)
};

struct RoomRatingChange {
  std::string accountId;
  int before = 0;
  int after = 0;
  int delta = 0;
  VUSK_FIELDS(accountId, before, after, delta)
};

struct RoomRatingResult {
  std::string ratingMode;
  std::vector<RoomRatingChange> players;
  VUSK_FIELDS(ratingMode, players)
};

struct RoomSnapshot {
  /// Set on a locally predicted copy; never on the wire.
  bool predicted = false;
  /// The action that this reply acknowledges.
  std::string ackActionId;
  bool replayed = false;
  std::string code;
  std::string mode;
  /// Empty in co-op.
  std::string duelType;
  /// Of a race: the status of the whole match.
  std::string matchStatus;
  /// In a race this is the own seat's status, which may be finished while the match goes on.
  std::string status;
  /// Of the weekly co-op room.
  std::string eventId;
  std::string eventTitle;
  int revision = 0;
  /// The own seat's index in `players`.
  int you = 0;
  int turn = 0;
  int levelIndex = 0;
  int completed = 0;
  int totalLevels = ClassicDuelLevels;
  int moves = 0;
  /// -1 for none or a draw.
  int winner = -1;
  /// Where a race reports its winner.
  int winnerIndex = -1;
  bool canUndo = false;
  bool ranked = false;
  std::string finishReason;
  std::optional<RoomRatingResult> ratingResult;
  std::int64_t serverNow = 0;
  std::int64_t startsAt = 0;
  std::int64_t finishedAt = 0;
  /// The end of an intermission.
  std::int64_t nextAt = 0;
  std::int64_t expiresAt = 0;
  std::int64_t deadlineAt = 0;
  std::optional<RoomRaceRules> race;
  std::optional<RoomStake> stake;
  std::optional<Core::WalletBalance> wallet;
  /// Absent, as the board is, until a ranked match starts.
  std::optional<Core::Level> currentLevel;
  std::optional<Core::BoardState> board;
  std::vector<RoomPlayer> players;
  std::optional<RoomResult> lastResult;
  std::vector<RoomAlbumEntry> album;
  VUSK_FIELDS(ackActionId, replayed, code, mode, duelType, matchStatus, status, eventId, eventTitle, revision, you,
              turn, levelIndex, completed, totalLevels, moves, winner, winnerIndex, canUndo, ranked, finishReason,
              ratingResult, serverNow, startsAt, finishedAt, nextAt, expiresAt, deadlineAt, race, stake, wallet,
              currentLevel, board, players, lastResult, album)
};

}  // namespace Vusk::Networking
