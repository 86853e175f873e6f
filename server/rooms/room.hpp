// A room as the server stores it. Its boards are stored apart, since a request needs only one of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/wire/room_snapshot.hpp"
#include "base/fields.hpp"
#include "core/puzzle/level.hpp"

namespace Vusk::Server::Rooms {

namespace DuelType = Networking::DuelType;
namespace FinishReason = Networking::FinishReason;
namespace RoomMode = Networking::RoomMode;
namespace RoomStatus = Networking::RoomStatus;
namespace StakeState = Networking::StakeState;

inline constexpr int SeatCount = 2;
inline constexpr int Nobody = -1;

constexpr int OtherSeat(int seat) {
  return 1 - seat;
}

/// What is played in a room, and for what.
struct Terms {
  std::string mode = RoomMode::Duel;
  /// Empty in co-op.
  std::string duelType;
  bool ranked = false;
  bool weekly = false;

  [[nodiscard]] bool IsCoop() const { return mode == RoomMode::Coop; }
  [[nodiscard]] bool IsRace() const { return duelType == DuelType::Race; }
  [[nodiscard]] int EntryFee() const { return ranked && IsRace() ? Networking::RankedRaceEntryFee : 0; }
  [[nodiscard]] int Prize() const { return SeatCount * EntryFee(); }

  VUSK_FIELDS(mode, duelType, ranked, weekly)
  bool operator==(const Terms&) const = default;
};

struct Seat {
  std::string name;
  /// Empty for a guest, and once the account is deleted.
  std::string accountId;
  /// On sitting down in a ranked room.
  int rating = 0;
  /// Set once a ranked game has been rated.
  std::optional<int> ratingDelta;
  int receivedCoins = 0;
  bool left = false;

  VUSK_FIELDS(name, accountId, rating, ratingDelta, receivedCoins, left)
};

/// One way through the room's boards. Duellists have one each, and a team shares one.
struct Track {
  /// The number of accepted actions.
  int revision = 0;
  int levelIndex = 0;
  /// Nothing while the field is in its starting position.
  std::optional<Core::BoardState> board;
  /// The taps that can be taken back.
  std::vector<int> taps;
  int moves = 0;
  int totalMoves = 0;
  std::vector<Networking::RoomAlbumEntry> solved;
  /// The end of the intermission; 0 outside one.
  std::int64_t nextAt = 0;
  std::int64_t finishedAt = 0;

  [[nodiscard]] int Completed() const { return static_cast<int>(solved.size()); }
  [[nodiscard]] Core::BoardState BoardOn(const Core::Level& level) const;

  VUSK_FIELDS(revision, levelIndex, board, taps, moves, totalMoves, solved, nextAt, finishedAt)
};

struct Room {
  /// Unlike the code, never used again.
  std::string id;
  std::string code;
  Terms terms;
  std::string eventId;
  std::string eventTitle;
  int totalLevels = 0;
  /// Of the whole match, so never an intermission.
  std::string status = RoomStatus::Waiting;
  std::vector<Seat> seats;
  std::vector<Track> tracks;
  int turn = 0;
  std::int64_t startsAt = 0;
  std::int64_t finishedAt = 0;
  std::int64_t expiresAt = 0;
  int winner = Nobody;
  std::string finishReason;
  /// Whether the coins, ratings and records of the finished match have been dealt out.
  bool settled = false;
  /// Accounts invited into the waiting room, whose invitations end when it stops waiting.
  std::vector<std::string> invited;

  [[nodiscard]] bool IsOver() const { return status == RoomStatus::Finished; }
  /// Whether it ended before play began.
  [[nodiscard]] bool WasCalledOff() const { return finishReason == FinishReason::Forfeit; }
  [[nodiscard]] bool IsDeserted() const;
  /// 0 where there is no time limit yet, or none at all.
  [[nodiscard]] std::int64_t DeadlineAt() const;

  [[nodiscard]] Track& TrackOf(int seat) { return tracks.at(terms.IsCoop() ? 0 : seat); }
  [[nodiscard]] const Track& TrackOf(int seat) const { return tracks.at(terms.IsCoop() ? 0 : seat); }
  /// The room's status as that seat sees it.
  [[nodiscard]] std::string StatusOf(int seat) const;
  /// The time that the seat has played for.
  [[nodiscard]] std::int64_t ElapsedMs(int seat, std::int64_t now) const;
  /// The seat that the account has taken and not left.
  [[nodiscard]] std::optional<int> SeatOf(const std::string& accountId) const;
  /// Names the seat among those of all rooms that ever were.
  [[nodiscard]] std::string SeatKey(int seat) const;
  /// What an invitation into the room is about, for the inbox.
  [[nodiscard]] std::string InvitationOccasion() const { return "invite:" + id; }

  VUSK_FIELDS(id, code, terms, eventId, eventTitle, totalLevels, status, seats, tracks, turn, startsAt, finishedAt,
              expiresAt, winner, finishReason, settled, invited)
};

/// A room and one of its seats.
struct Place {
  Room room;
  int seat = 0;
};

}  // namespace Vusk::Server::Rooms
