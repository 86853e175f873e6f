// A run of the storm route, and the day's table of runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.hpp"
#include "core/economy/economy_state.hpp"
#include "core/puzzle/level.hpp"

namespace Vusk::Networking {

namespace StormStatus {
// These are pointers to text: compare them through std::string or std::string_view, since ==
// between two of them compares addresses.
inline constexpr const char* Fork = "fork";
inline constexpr const char* Playing = "playing";
inline constexpr const char* Transition = "transition";
inline constexpr const char* Finished = "finished";
inline constexpr const char* Failed = "failed";
}  // namespace StormStatus

namespace StormPath {
// StormRun::path starts empty, which equals neither of these, so a run without a path can be told
// apart.
inline constexpr const char* Safe = "safe";
inline constexpr const char* Hard = "hard";
}  // namespace StormPath

namespace StormCommand {
inline constexpr const char* Start = "start";
inline constexpr const char* Choose = "choose";
inline constexpr const char* Move = "move";
inline constexpr const char* Undo = "undo";
inline constexpr const char* Reset = "reset";
inline constexpr const char* Abandon = "abandon";
}  // namespace StormCommand

namespace StormFinishReason {
// StormStatus has only finished and failed for an end, too few to tell these four reasons apart,
// so StormRun holds the reason in its own field.
inline constexpr const char* Completed = "completed";
inline constexpr const char* Lives = "lives";
inline constexpr const char* Time = "time";
inline constexpr const char* Abandoned = "abandoned";
}  // namespace StormFinishReason

struct StormGust {
  int sequence = 0;
  std::int64_t at = 0;
  VUSK_FIELDS(sequence, at)
};

// Serves both dailyBest and previousBest in StormRun, where an empty optional, not a zero score,
// stands for no best.
struct StormBest {
  std::string runId;
  std::string status;
  std::int64_t score = 0;
  std::int64_t elapsedMs = 0;
  VUSK_FIELDS(runId, status, score, elapsedMs)
};

struct StormParRange {
  int min = 0;
  int max = 0;
  VUSK_FIELDS(min, max)
};

/// One way on from a fork.
struct StormChoice {
  std::string id;
  std::string title;
  int puzzles = 0;
  int parTotal = 0;
  int pressureAllowance = 0;
  int pointsPerSector = 0;
  // A default range of 0 to 0 would look like a real one, so absence is kept apart; test it before
  // reading.
  std::optional<StormParRange> parRange;
  std::vector<std::string> mechanics;
  VUSK_FIELDS(id, title, puzzles, parTotal, pressureAllowance, pointsPerSector, parRange, mechanics)
};

// VUSK_FIELDS names the members by hand. One that is left out stays off the wire, as `predicted`
// does in RoomSnapshot.
struct StormRun {
  std::string id;
  std::string date;
  std::string status;
  std::string path;
  std::string finishReason;
  int revision = 0;
  int lives = 0;
  int forkIndex = 0;
  int puzzleIndex = 0;
  int moves = 0;
  int completed = 0;
  int rulesVersion = 0;
  int forkCount = 0;
  int pressureUsed = 0;
  int pressureLimit = 0;
  // Stored, not computed: a limit of 10 with 4 used does not make this 6 by itself, so code that
  // sets one of the three must set the others.
  int pressureRemaining = 0;
  int routeScore = 0;
  int cleanRooms = 0;
  int gusts = 0;
  int undos = 0;
  int resets = 0;
  std::optional<StormGust> lastGust;
  std::optional<StormBest> dailyBest;
  std::optional<StormBest> previousBest;
  bool isPersonalBest = false;
  bool cleanRoom = false;
  // A length of time, unlike the two moments below, which mean something only against a clock such
  // as StormEnvelope::serverNow.
  std::int64_t remainingMs = 0;
  std::int64_t deadlineAt = 0;
  std::int64_t transitionEndsAt = 0;
  std::int64_t score = 0;
  // Level and position can be absent separately, and PlayableIfPresent takes such a pair: with no
  // position it checks the level alone.
  std::optional<Core::Level> currentLevel;
  std::optional<Core::BoardState> board;
  std::vector<StormChoice> choices;
  VUSK_FIELDS(id, date, status, path, finishReason, revision, lives, forkIndex, puzzleIndex, moves, completed,
              rulesVersion, forkCount, pressureUsed, pressureLimit, pressureRemaining, routeScore, cleanRooms, gusts,
              undos, resets, lastGust, dailyBest, previousBest, isPersonalBest, cleanRoom, remainingMs, deadlineAt,
              transitionEndsAt, score, currentLevel, board, choices)
};

// Run and economy are independent, so a reply may hold either, both or neither, and each needs its
// own test.
struct StormEnvelope {
  std::int64_t serverNow = 0;
  std::optional<StormRun> run;
  std::optional<Core::EconomyState> economy;
  VUSK_FIELDS(serverNow, run, economy)
};

struct StormRank {
  int rank = 0;
  int completed = 0;
  int rulesVersion = 0;
  std::string accountId;
  std::string name;
  std::string status;
  // A list, where StormRun has a single `path`.
  std::vector<std::string> paths;
  std::int64_t elapsedMs = 0;
  std::int64_t score = 0;
  VUSK_FIELDS(rank, completed, rulesVersion, accountId, name, status, paths, elapsedMs, score)
};

struct StormLeaderboard {
  std::int64_t serverNow = 0;
  std::string date;
  int rulesVersion = 0;
  int forkCount = 0;
  std::vector<StormRank> rows;
  // Held apart from `rows`, so it can be given even when no row there is the player's own.
  std::optional<StormRank> self;
  VUSK_FIELDS(serverNow, date, rulesVersion, forkCount, rows, self)
};

}  // namespace Vusk::Networking
