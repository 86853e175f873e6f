/*
 * Drives one run as a state machine: Fork, Playing and Transition take turns until the run is
 * Finished or Failed. Apply carries out the player's commands and Advance what falls due with
 * time, both on the same `run` record, which View copies for the player. The clock is kept as a
 * moment, deadlineAt: penalties pull it nearer and transitions push it back. Each ending goes
 * through End, which freezes the remaining time and drops the path, so Room must not be called
 * after it.
 */
#include "server/storm/attempt.hpp"

#include <algorithm>

#include "base/date.hpp"
#include "base/lists.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "server/http/refusal.hpp"
#include "server/live_board.hpp"
#include "server/storm/storm_rules.hpp"

namespace Vusk::Server::Storm {
namespace {

using Core::PuzzleEngine;
namespace RunStatus = Networking::StormStatus;
namespace CommandType = Networking::StormCommand;
namespace Reason = Networking::StormFinishReason;

}  // namespace

// The date is fixed here, so a run that crosses midnight stays on the route of the day it began.
Attempt Attempt::Start(const std::string& id, const std::string& accountId, std::int64_t now) {
  Attempt attempt;
  attempt.accountId = accountId;
  attempt.run = {.id = id,
                 .date = GameTime(now).date.Iso(),
                 .status = RunStatus::Fork,
                 .lives = Lives,
                 .rulesVersion = RulesVersion,
                 .forkCount = Sectors,
                 .deadlineAt = now + TimeLimitMs};
  return attempt;
}

void Attempt::Apply(const Networking::FeaturedRequest& command, const Sector& sector, std::int64_t now) {
  if (HasEnded()) {
    throw Refusal(Status::Conflict, "run_ended", "Эта попытка уже завершена.");
  }
  if (command.type == CommandType::Abandon) {
    // Giving up means the same whatever the player last saw.
    End(RunStatus::Failed, Reason::Abandoned, now);
  } else {
    RequireRevision(command.revision, run.revision);
    if (command.type == CommandType::Choose) {
      Choose(sector, command.path);
    } else if (command.type == CommandType::Move) {
      Move(command.chipId, now);
    } else if (command.type == CommandType::Undo) {
      Undo(now);
    } else if (command.type == CommandType::Reset) {
      Reset(now);
    } else {
      throw InvalidRequest();
    }
  }
  ++run.revision;
}

// The transition goes first, so one late call can both leave it and end the run. The end is dated
// deadlineAt, not `now`, so a late call still records no time left.
void Attempt::Advance(std::int64_t now) {
  if (run.status == RunStatus::Transition && run.transitionEndsAt <= now) {
    LeaveTransition();
  }
  if (!HasEnded() && run.deadlineAt <= now) {
    End(RunStatus::Failed, Reason::Time, run.deadlineAt);
  }
}

Networking::StormRun Attempt::View(std::int64_t now) const {
  Networking::StormRun view = run;
  view.remainingMs = RemainingMs(now);
  view.score = Score();
  view.moves = Count(taps);
  view.pressureRemaining = run.pressureLimit - run.pressureUsed;
  if (run.status == RunStatus::Playing) {
    view.currentLevel = Room();
    view.currentLevel->solution.clear();
  } else {
    view.board.reset();
  }
  return view;
}

std::int64_t Attempt::DueAt() const {
  return run.status == RunStatus::Transition ? run.transitionEndsAt : run.deadlineAt;
}

// Only End sets remainingMs here, so the result counts once the run is over: 90,000 ms left means
// 150,000 ms used.
std::int64_t Attempt::ElapsedMs() const {
  return TimeLimitMs - run.remainingMs;
}

// Spare time pays only in a finished run, or giving up early would earn points. Four Safe paths
// with one undo and 60.9 s left give 4,000 + 11 * 100 + 60 * 5 - 25 = 5,375.
std::int64_t Attempt::Score() const {
  const std::int64_t spareSeconds = run.status == RunStatus::Finished ? run.remainingMs / MillisPerSecond : 0;
  const int earned = run.routeScore + run.cleanRooms * CleanRoomPoints;
  const int lost = run.gusts * GustPenalty + run.undos * UndoPenalty + run.resets * ResetPenalty;
  return std::max<std::int64_t>(0, earned + spareSeconds * SpareSecondPoints - lost);
}

void Attempt::Choose(const Sector& sector, const std::string& pathId) {
  RequireStatus(RunStatus::Fork);
  const Path* chosen = FindIf(sector.paths, [&](const Path& offered) { return offered.choice.id == pathId; });
  if (chosen == nullptr) {
    throw Refusal(Status::Unprocessable, "path_unknown", "На этой развилке нет такого пути.");
  }
  // Copied into the run, so that later commands can do without the sector.
  path = *chosen;
  run.path = pathId;
  pathsTaken.push_back(pathId);
  EnterRoom();
}

void Attempt::Move(int chipId, std::int64_t now) {
  RequireStatus(RunStatus::Playing);
  run.board = AfterTap(Room(), *run.board, chipId);
  taps.push_back(chipId);
  ++run.pressureUsed;
  // The win is tested before the limit, so a winning last move brings no gust. With par 5 and an
  // allowance of 6, the eleventh move without a win does. Either branch may end the run and empty
  // the path.
  if (PuzzleEngine::IsWon(Room(), *run.board)) {
    ClearRoom(now);
  } else if (run.pressureUsed == run.pressureLimit) {
    ++run.gusts;
    run.lastGust = {.sequence = run.gusts, .at = now};
    LoseLife(now);
  }
}

void Attempt::Undo(std::int64_t now) {
  RequireStatus(RunStatus::Playing);
  if (taps.empty()) {
    throw Refusal(Status::Conflict, "nothing_to_undo", "В этой комнате ещё нет ходов.");
  }
  // The board is rebuilt by replaying the remaining taps from the room's start. pressureUsed is
  // not lowered, so a move taken back still counts towards the gust.
  taps.pop_back();
  run.board = PuzzleEngine::Initial(Room());
  for (const int chipId : taps) {
    run.board = AfterTap(Room(), *run.board, chipId);
  }
  ++run.undos;
  run.cleanRoom = false;
  // Comes last because it may end the run, after which there is no room to replay.
  LoseTime(UndoCostMs, now);
}

void Attempt::Reset(std::int64_t now) {
  RequireStatus(RunStatus::Playing);
  taps.clear();
  run.board = PuzzleEngine::Initial(Room());
  ++run.resets;
  LoseLife(now);
}

void Attempt::EnterRoom() {
  taps.clear();
  run.status = RunStatus::Playing;
  run.board = PuzzleEngine::Initial(Room());
  run.cleanRoom = true;
  run.pressureUsed = 0;
  run.pressureLimit = Room().par + path.choice.pressureAllowance;
}

void Attempt::ClearRoom(std::int64_t now) {
  // Each room pays its part of the sector's points, rounded so that the parts add up to the whole.
  const auto pointsAfter = [&](int rooms) { return path.choice.pointsPerSector * rooms / Count(path.rooms); };
  const int cleared = run.puzzleIndex + 1;
  // A path of 1,000 points over three rooms pays 333, 333 and 334.
  run.routeScore += pointsAfter(cleared) - pointsAfter(cleared - 1);
  run.cleanRooms += run.cleanRoom ? 1 : 0;
  ++run.completed;
  if (cleared == Count(path.rooms) && run.forkIndex + 1 == Sectors) {
    // Past the last sector, so that the game lights every beacon.
    ++run.forkIndex;
    End(RunStatus::Finished, Reason::Completed, now);
    return;
  }
  run.status = RunStatus::Transition;
  run.transitionEndsAt = now + TransitionMs;
  // Makes up for the pause. With 100,000 ms left the deadline becomes now + 100,800, and
  // RemainingMs counts from transitionEndsAt, now + 800, so it shows 100,000 throughout.
  run.deadlineAt += TransitionMs;
}

void Attempt::LeaveTransition() {
  run.transitionEndsAt = 0;
  if (++run.puzzleIndex < Count(path.rooms)) {
    EnterRoom();
    return;
  }
  taps.clear();
  run.status = RunStatus::Fork;
  run.path.clear();
  run.puzzleIndex = 0;
  ++run.forkIndex;
}

void Attempt::LoseLife(std::int64_t now) {
  --run.lives;
  run.cleanRoom = false;
  run.pressureUsed = 0;
  LoseTime(LifeCostMs, now);
}

void Attempt::LoseTime(int millis, std::int64_t now) {
  run.deadlineAt -= millis;
  if (run.lives == 0 || run.deadlineAt <= now) {
    End(RunStatus::Failed, run.lives == 0 ? Reason::Lives : Reason::Time, now);
  }
}

void Attempt::End(const char* status, const char* reason, std::int64_t at) {
  // Must come before the lines below: once endedAt is set, RemainingMs returns the stored value
  // instead of working it out from the deadline.
  run.remainingMs = RemainingMs(at);
  run.status = status;
  run.finishReason = reason;
  run.deadlineAt = 0;
  run.transitionEndsAt = 0;
  endedAt = at;
  path = {};
}

void Attempt::RequireStatus(const char* status) const {
  if (run.status != status) {
    throw Refusal(Status::Conflict, "command_untimely", "Сейчас это действие недоступно.");
  }
}

const Core::Level& Attempt::Room() const {
  return path.rooms.at(static_cast<std::size_t>(run.puzzleIndex));
}

std::int64_t Attempt::RemainingMs(std::int64_t now) const {
  if (HasEnded()) {
    return run.remainingMs;
  }
  // The clock stands still during a transition.
  return std::max<std::int64_t>(0, run.deadlineAt - std::max(now, run.transitionEndsAt));
}

}  // namespace Vusk::Server::Storm
