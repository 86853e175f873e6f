/*
 * Settles a tied bout on a puzzle: both sides get the same board, the first to solve it wins, and
 * otherwise the one ahead at the deadline. StartTieBreak must come first; then requests arrive
 * through PlayTieBreak, while a caller uses TieBreakDueAt and StepTieBreak to make the bot moves
 * and the deadline happen. No timer is kept: bot times are worked out anew from the secret, the
 * deadline and the move count.
 */
#include "server/cups/tie_break.hpp"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "authoring/generator/board_generator.hpp"
#include "base/lists.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "server/cups/cup_rules.hpp"
#include "server/cups/draw.hpp"
#include "server/http/refusal.hpp"
#include "server/live_board.hpp"

namespace Vusk::Server::Cups {
namespace {

using Core::PuzzleEngine;
using Networking::CupMatch;
using Networking::CupTiePlayer;

constexpr int FirstLevelId = 80000;
// A slow bot runs out of time on the longer boards.
constexpr int FastestBotMoveMs = 6'000;
constexpr int SlowestBotMoveMs = 14'000;

Core::Level BoardOf(const Bout& bout) {
  Core::Level level =
      Authoring::GenerateBoard(SeedFor(bout.secret, "board"), {.size = 4, .chips = 3, .minPar = 3, .maxPar = 4});
  level.id = FirstLevelId + bout.match.stage * Seats + bout.match.position;
  level.title = "Тай-брейк";
  return level;
}

int FilledGoals(const Core::Level& level, const Core::BoardState& board) {
  return static_cast<int>(
      std::ranges::count_if(board.chips, [&](const Core::Point& chip) { return Contains(level.goals, chip); }));
}

void Tap(Bout& bout, std::size_t side, int chipId, std::int64_t at) {
  const Core::Level& level = *bout.match.tieLevel;
  CupTiePlayer& player = bout.match.tiePlayers[side];
  player.board = AfterTap(level, *player.board, chipId);
  ++player.revision;
  ++player.moves;
  // `filled` is the best count so far, not the present one. With a best of 2, going from 2 to 1
  // and back leaves the time alone; only a third chip on a goal moves it.
  if (const int filled = FilledGoals(level, *player.board); filled > player.filled) {
    player.filled = filled;
    player.lastProgressAt = at;
  }
  if (PuzzleEngine::IsWon(level, *player.board)) {
    player.solvedAt = at;
    bout.Award(side, at);
  }
}

struct BotMove {
  std::size_t side = 0;
  std::int64_t at = 0;
};

std::optional<BotMove> NextBotMove(const Bout& bout) {
  const CupMatch& match = bout.match;
  const auto favoured = static_cast<std::size_t>(bout.lot);
  std::optional<BotMove> next;
  for (const std::size_t side : {favoured, 1 - favoured}) {
    if (!bout.corners[side].temper) {
      continue;
    }
    const int pace = DrawFor(bout.secret, fmt::format("pace {}", side)).Between(FastestBotMoveMs, SlowestBotMoveMs);
    // The deadline less TieBreakMs is the start. At a pace of 7000 the first tap falls 7 s after
    // it and the third 21 s. The fixed topic gives a side the same pace at each call.
    const std::int64_t at = match.tieDeadlineAt - TieBreakMs + std::int64_t{pace} * (match.tiePlayers[side].moves + 1);
    // Strictly earlier: with both bots due at once the favoured side, looked at first, moves
    // first, and a move due right at the deadline is not made.
    if (at < (next ? next->at : match.tieDeadlineAt)) {
      next = {side, at};
    }
  }
  return next;
}

/// With no solution, the side that got further wins; then the one that got there first; then the lot.
std::size_t LeaderOf(const Bout& bout) {
  const CupTiePlayer& first = bout.match.tiePlayers[0];
  const CupTiePlayer& second = bout.match.tiePlayers[1];
  if (first.filled != second.filled) {
    return first.filled > second.filled ? 0 : 1;
  }
  if (first.lastProgressAt != second.lastProgressAt) {
    return first.lastProgressAt < second.lastProgressAt ? 0 : 1;
  }
  // Also reached when neither side improved on the starting board, as both times are then
  // untouched.
  return static_cast<std::size_t>(bout.lot);
}

}  // namespace

void StartTieBreak(Bout& bout, std::int64_t at) {
  CupMatch& match = bout.match;
  match.status = Networking::CupMatchStatus::TieBreak;
  match.phase.clear();
  match.tieDeadlineAt = at + TieBreakMs;
  match.tieLevel = BoardOf(bout);
  const Core::BoardState board = PuzzleEngine::Initial(*match.tieLevel);
  // Appends in the order of `playerIds`, which gives each side its index, so a match may be
  // started only once.
  for (const std::string& id : match.playerIds) {
    match.tiePlayers.push_back({.id = id, .board = board, .filled = FilledGoals(*match.tieLevel, board)});
  }
}

void PlayTieBreak(Bout& bout, std::size_t side, const Networking::FeaturedRequest& request, std::int64_t now) {
  if (bout.match.status != Networking::CupMatchStatus::TieBreak) {
    throw Refusal(Status::Conflict, "tiebreak_closed", "Тай-брейк сейчас не идёт.");
  }
  CupTiePlayer& player = bout.match.tiePlayers[side];
  RequireRevision(request.revision, player.revision);
  if (request.type == Networking::CupOrderType::PuzzleMove) {
    Tap(bout, side, request.chipId, now);
    return;
  }
  // The best count and its time outlive a reset. The revision goes on rising, so that a request
  // made on the old board cannot match the new one.
  player.board = PuzzleEngine::Initial(*bout.match.tieLevel);
  player.moves = 0;
  ++player.revision;
}

std::int64_t TieBreakDueAt(const Bout& bout) {
  const auto move = NextBotMove(bout);
  return move ? move->at : bout.match.tieDeadlineAt;
}

// Does not look at the clock, so call it only when the time from TieBreakDueAt has come.
void StepTieBreak(Bout& bout) {
  if (const auto move = NextBotMove(bout)) {
    const auto made = static_cast<std::size_t>(bout.match.tiePlayers[move->side].moves);
    Tap(bout, move->side, bout.match.tieLevel->solution.at(made), move->at);
  } else {
    bout.Award(LeaderOf(bout), bout.match.tieDeadlineAt);
  }
}

}  // namespace Vusk::Server::Cups
