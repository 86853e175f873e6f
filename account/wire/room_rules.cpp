/*
 * Makes a served room snapshot usable or rejects it, and answers questions about one.
 * UsableSnapshot normalises before it validates, and the order matters: validation wants a ranked
 * room that is waiting or counting down to hold neither level nor board, and normalising is what
 * removes them. The other questions leave the snapshot unchanged.
 */
#include "account/wire/room_rules.hpp"

#include <algorithm>

#include "account/wire/served_board.hpp"
#include "base/lists.hpp"

namespace Vusk::Networking {
namespace {

bool HidesBoard(const RoomSnapshot& snapshot) {
  return snapshot.ranked && IsOneOf(snapshot.status, {RoomStatus::Waiting, RoomStatus::Countdown});
}

bool CarriesBoard(const RoomSnapshot& snapshot) {
  const auto& level = snapshot.currentLevel;
  // The presence tests come first because IsPlayable is given the dereferenced level and board.
  return level && level->size >= Core::MinBoardSize && level->size <= Core::MaxBoardSize && !level->chips.empty() &&
         !level->goals.empty() && snapshot.board && !snapshot.board->chips.empty() &&
         Core::PuzzleEngine::IsPlayable(*level, *snapshot.board);
}

}  // namespace

bool ValidCode(std::string_view code) {
  return code.size() == RoomCodeLength &&
         std::ranges::all_of(code, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

void NormalizeSnapshot(RoomSnapshot& snapshot) {
  // Must precede validation, so that IsPlayable sees push where the server sent an empty kind.
  ReadServedKinds(snapshot.currentLevel, snapshot.board);
  if (IsRaceRoom(snapshot)) {
    snapshot.winner = snapshot.winnerIndex;
  }
  if (HidesBoard(snapshot)) {
    snapshot.currentLevel.reset();
    snapshot.board.reset();
  }
  if (snapshot.lastResult && snapshot.lastResult->id.empty()) {
    snapshot.lastResult.reset();
  }
}

bool IsValidSnapshot(const RoomSnapshot& snapshot) {
  if (!ValidCode(snapshot.code) || !IsOneOf(snapshot.mode, {RoomMode::Duel, RoomMode::Coop})) {
    return false;
  }
  return HidesBoard(snapshot) ? !snapshot.currentLevel && !snapshot.board : CarriesBoard(snapshot);
}

std::optional<RoomSnapshot> UsableSnapshot(std::optional<RoomSnapshot> snapshot) {
  if (snapshot) {
    NormalizeSnapshot(*snapshot);
  }
  return snapshot && IsValidSnapshot(*snapshot) ? std::move(snapshot) : std::nullopt;
}

bool CarriesUnplayableBoard(const RoomSnapshot& snapshot) {
  // PlayableIfPresent works on copies, so the snapshot keeps its kinds; without a level the answer
  // is false.
  return !PlayableIfPresent(snapshot.currentLevel, snapshot.board);
}

bool IsFinalSnapshot(const RoomSnapshot& snapshot) {
  return (IsRaceRoom(snapshot) ? snapshot.matchStatus : snapshot.status) == RoomStatus::Finished;
}

bool IsLiveRanked(const RoomSnapshot& snapshot) {
  return snapshot.ranked && !IsFinalSnapshot(snapshot);
}

bool IsRaceRoom(const RoomSnapshot& snapshot) {
  return snapshot.duelType == DuelType::Race;
}

int RoomTotal(const RoomSnapshot& snapshot) {
  return snapshot.totalLevels > 0 ? snapshot.totalLevels : ClassicDuelLevels;
}

const RoomPlayer* OwnSeat(const RoomSnapshot& snapshot) {
  // With two seats, `you` may be 0 or 1. The pointer leads into `players` and lasts only as long
  // as that vector stays unchanged.
  return snapshot.you >= 0 && snapshot.you < Count(snapshot.players) ? &snapshot.players[snapshot.you] : nullptr;
}

bool SeatedAs(const RoomSnapshot& snapshot, std::string_view accountId) {
  const RoomPlayer* own = OwnSeat(snapshot);
  // A guest's seat has an empty id, which would otherwise equal an empty accountId.
  return own && !accountId.empty() && own->accountId == accountId;
}

}  // namespace Vusk::Networking
