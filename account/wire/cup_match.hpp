// One match of a cup's bracket: its fighters, its latest round and its tie-break.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.hpp"
#include "core/puzzle/level.hpp"

namespace Vusk::Networking {

namespace CupMatchStatus {
inline constexpr const char* Waiting = "waiting";
inline constexpr const char* Fighting = "fighting";
inline constexpr const char* TieBreak = "tiebreak";
inline constexpr const char* Finished = "finished";
}  // namespace CupMatchStatus

namespace CupPhase {
inline constexpr const char* Orders = "orders";
inline constexpr const char* Resolution = "resolution";
}  // namespace CupPhase

/// The last two act on the board of a tie-break.
namespace CupOrderType {
inline constexpr const char* Strike = "strike";
inline constexpr const char* Shield = "shield";
inline constexpr const char* Focus = "focus";
// The same text as CupEventType::Move, so a string alone does not tell an order from an event.
inline constexpr const char* Move = "move";
// Camel case, unlike the underscores of the event types; the spelling is part of the protocol and
// has to stay.
inline constexpr const char* PuzzleMove = "puzzleMove";
inline constexpr const char* PuzzleReset = "puzzleReset";
}  // namespace CupOrderType

namespace CupEventType {
inline constexpr const char* Move = "move";
inline constexpr const char* Focus = "focus";
inline constexpr const char* EnergyGain = "energy_gain";
inline constexpr const char* Shield = "shield";
inline constexpr const char* ShieldAbsorb = "shield_absorb";
inline constexpr const char* Strike = "strike";
inline constexpr const char* Damage = "damage";
inline constexpr const char* Miss = "miss";
}  // namespace CupEventType

// Serves both as live state in CupMatch and as a picture before or after a round in CupRound.
// Nothing here keeps hp between 0 and maxHp, so code that needs that range must check it.
struct CupFighter {
  std::string id;
  int hp = 0;
  int energy = 0;
  int lane = 0;
  int initialHp = 0;
  int maxHp = 0;
  VUSK_FIELDS(id, hp, energy, lane, initialHp, maxHp)
};

struct CupOrder {
  /// The participant who gave the order.
  std::string id;
  // Read this before power and lane: 0 is their default, so a lane of 0 does not prove that a lane
  // was chosen.
  std::string type;
  int power = 0;
  int lane = 0;
  int round = 0;
  VUSK_FIELDS(id, type, power, lane, round)
};

struct CupDamage {
  std::string id;
  int amount = 0;
  VUSK_FIELDS(id, amount)
};

// One shape for all event types. Fields that a type does not use can stay at their defaults, so
// type decides what to read.
struct CupRoundEvent {
  std::string id;
  std::string type;
  std::string actorId;
  std::string targetId;
  int lane = 0;
  int power = 0;
  int amount = 0;
  /// The moment within the round's reveal.
  int atMs = 0;
  int fromLane = 0;
  int toLane = 0;
  VUSK_FIELDS(id, type, actorId, targetId, lane, power, amount, atMs, fromLane, toLane)
};

// Carries the fighters before and after, so a round can be shown without the previous snapshot.
// Pair the two lists by CupFighter::id, since nothing here promises equal order.
struct CupRound {
  std::string id;
  std::string matchId;
  int round = 0;
  std::int64_t at = 0;
  std::int64_t resolutionEndsAt = 0;
  std::vector<CupFighter> beforeFighters;
  std::vector<CupFighter> afterFighters;
  std::vector<CupOrder> orders;
  std::vector<CupDamage> damage;
  std::vector<CupRoundEvent> events;
  VUSK_FIELDS(id, matchId, round, at, resolutionEndsAt, beforeFighters, afterFighters, orders, damage, events)
};

struct CupTiePlayer {
  std::string id;
  std::optional<Core::BoardState> board;
  int revision = 0;
  int moves = 0;
  int filled = 0;
  std::int64_t lastProgressAt = 0;
  std::int64_t solvedAt = 0;
  VUSK_FIELDS(id, board, revision, moves, filled, lastProgressAt, solvedAt)
};

// Holds the fight and its tie-break side by side: tieLevel is the one puzzle, and each entry of
// tiePlayers has its own board and revision.
struct CupMatch {
  std::string id;
  std::string status;
  std::string winnerId;
  std::string phase;
  int stage = 0;
  int position = 0;
  int round = 0;
  std::int64_t roundEndsAt = 0;
  std::int64_t resolutionEndsAt = 0;
  std::int64_t tieDeadlineAt = 0;
  std::int64_t finishedAt = 0;
  // A list without a fixed length, so check its size before taking an opponent by index.
  std::vector<std::string> playerIds;
  std::vector<CupFighter> fighters;
  // Just the latest round; its own id tells whether it has been shown already.
  std::optional<CupRound> lastRound;
  std::optional<Core::Level> tieLevel;
  std::vector<CupTiePlayer> tiePlayers;
  VUSK_FIELDS(id, status, winnerId, phase, stage, position, round, roundEndsAt, resolutionEndsAt, tieDeadlineAt,
              finishedAt, playerIds, fighters, lastRound, tieLevel, tiePlayers)
};

}  // namespace Vusk::Networking
