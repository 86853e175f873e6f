/*
 * Holds one server snapshot, corrected on arrival, and answers questions about it from the
 * player's side. The constructor clamps stages and lanes before storing the snapshot, so later
 * readers can index with them without checking again. Most player queries start from Self and
 * MyCupMatch, and fighters, tie-break and battle state follow from the match found there. The view
 * key gathers what decides the layout, and the screen compares the keys of two snapshots to choose
 * between refreshing and rebuilding.
 */
#include "cups/cup/cup_state.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "base/lists.hpp"
#include "base/text.hpp"
#include "cups/sync/featured_puzzle.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {
namespace {

using namespace Networking;

void ClampLane(int& lane) {
  // With three lanes, 5 becomes 2 and -1 becomes 0.
  lane = std::clamp(lane, 0, CupLanes - 1);
}

void ClampLanes(auto& records) {
  for (auto& record : records) {
    ClampLane(record.lane);
  }
}

void BringIntoRange(CupRound& round) {
  ClampLanes(round.beforeFighters);
  ClampLanes(round.afterFighters);
  ClampLanes(round.orders);
  ClampLanes(round.events);
  // An event carries three lanes: its own, clamped with the other records above, and the two ends
  // of a movement.
  for (CupRoundEvent& event : round.events) {
    ClampLane(event.fromLane);
    ClampLane(event.toLane);
  }
}

/// True when the match's tie-break board had to be dropped.
bool BringIntoRange(CupMatch& match) {
  match.stage = std::clamp(match.stage, 0, LastCupStage);
  ClampLanes(match.fighters);
  if (match.lastRound) {
    BringIntoRange(*match.lastRound);
  }
  // Pointers are gathered, not copies, so that the level is checked together with the boards
  // stored in the match. Players without a board are passed over.
  std::vector<Core::BoardState*> positions;
  for (CupTiePlayer& player : match.tiePlayers) {
    if (player.board) {
      positions.push_back(&*player.board);
    }
  }
  return DropUnplayableLevel(match.tieLevel, positions);
}

}  // namespace

CupState::CupState(CupSnapshot served) {
  served.stage = std::clamp(served.stage, 0, LastCupStage);
  for (CupMatch& match : served.bracket) {
    // BringIntoRange must stay first in this condition: behind the id test, the short circuit
    // would leave other players' matches unclamped. The flag itself concerns the player's own
    // match alone.
    if (BringIntoRange(match) && served.self && match.id == served.self->matchId) {
      unplayableTieBoard = true;
    }
  }
  // The pending order lies outside the bracket, so the loop above has not reached its lane.
  if (served.self && served.self->currentOrder) {
    ClampLane(served.self->currentOrder->lane);
  }
  cup = std::move(served);
}

const CupSelf& CupState::Self() const {
  // One shared default record lets callers hold a reference without a null test, even when no cup
  // is held.
  static const CupSelf Nobody;
  return cup && cup->self ? *cup->self : Nobody;
}

bool CupState::IsSelf(const std::string& participantId) const {
  // An onlooker's id may be empty. Without the first test it would equal any blank id and the
  // onlooker would pass for a player.
  return !participantId.empty() && participantId == Self().participantId;
}

const CupMatch* CupState::MyCupMatch() const {
  if (!cup || !cup->self) {
    return nullptr;
  }
  // The match named by the server wins. If its id is not in the bracket, the latest stage in which
  // the player is seated counts: seats in stages 0 and 1 give the match of stage 1.
  if (const CupMatch* named = FindBy(cup->bracket, &CupMatch::id, Self().matchId)) {
    return named;
  }
  const CupMatch* latest = nullptr;
  for (const CupMatch& match : cup->bracket) {
    const bool seated = std::ranges::any_of(match.playerIds, [this](const std::string& id) { return IsSelf(id); });
    if (seated && (!latest || match.stage > latest->stage)) {
      latest = &match;
    }
  }
  return latest;
}

const CupFighter* CupState::MyCupFighter() const {
  const CupMatch* match = MyCupMatch();
  return match ? FindBy(match->fighters, &CupFighter::id, Self().participantId) : nullptr;
}

const CupFighter* CupState::OtherCupFighter() const {
  const CupMatch* match = MyCupMatch();
  return match ? FindIf(match->fighters, [this](const CupFighter& fighter) { return !IsSelf(fighter.id); }) : nullptr;
}

const CupTiePlayer* CupState::MyCupTie() const {
  const CupMatch* match = MyCupMatch();
  return match ? FindBy(match->tiePlayers, &CupTiePlayer::id, Self().participantId) : nullptr;
}

bool CupState::CupOwnBattle() const {
  const CupMatch* match = MyCupMatch();
  return Is(CupStatus::Fighting) && match && (IsFighting(*match) || InTieBreak(*match));
}

bool CupState::HasTieBoard() const {
  const CupTiePlayer* tie = MyCupTie();
  // A tie player is found through the match, so the match cannot be null once tie is set.
  return tie && tie->board && MyCupMatch()->tieLevel;
}

const CupParticipant* CupState::Participant(const std::string& id) const {
  return cup ? FindBy(cup->participants, &CupParticipant::id, id) : nullptr;
}

std::string CupState::StageName() const {
  return cup ? NeutralServerText(cup->stageName) : "";
}

std::string CupState::CupPlayerName(const std::string& id) const {
  const CupParticipant* participant = Participant(id);
  if (!participant) {
    return "Ожидается";
  }
  const std::string name = participant->name.empty() ? "Игрок" : NeutralServerText(participant->name);
  // The mark for a bot is added once; a name that already contains it stays as it is.
  return participant->isBot && name.find("ИИ") == std::string::npos ? name + " · ИИ" : name;
}

std::string CupState::ShortPlayerName(const std::string& id, std::size_t limit) const {
  const std::string name = CupPlayerName(id);
  // The ellipsis counts towards the limit: at 14, a name of 15 UTF-16 units is cut to 13 and gets
  // the ellipsis as its fourteenth. The limit must be at least 1.
  return Utf16Length(name) > limit ? TruncateUtf16(name, limit - 1) + "…" : name;
}

std::string CupState::CupPairName(const std::string& id) const {
  constexpr std::size_t BesideSupportButton = 14;
  constexpr std::size_t WholeSeat = 20;
  return ShortPlayerName(id, Self().canSupport ? BesideSupportButton : WholeSeat);
}

int CupState::CupEntryMinimum() const {
  if (!HasEntryRules()) {
    return 1;
  }
  // The server can raise the minimum but not lower it below the constant: 300 gives 500, and 800
  // stays 800. The player's own figure goes before the cup's general one.
  return std::max(CupEntryCoins, cup->self ? cup->self->minimumFirstBid : cup->minimumFirstBid);
}

int CupState::CupEntryHintFee() const {
  if (!HasEntryRules()) {
    return 0;
  }
  return std::max(CupEntryHints, cup->self ? cup->self->entryFeeHints : cup->entryFeeHints);
}

std::string CupState::CupViewKey() const {
  if (!cup) {
    return "loading";
  }
  const CupSelf& self = Self();
  const CupMatch* match = MyCupMatch();
  const CupFighter* foe = OtherCupFighter();
  // The round and the fighters' energy are not fields of the key, so a new round is drawn into the
  // existing views. HasTieBoard implies a match, which allows the dereference in the last
  // argument.
  return fmt::format("{}:{}:{}:{}:{}:{}:{}:{}:{}:{}:{}:{}:{}:{}", cup->id, cup->status, cup->stage, self.qualified,
                     self.canSupport, self.supportId, match ? match->id : "", match ? match->status : "",
                     CupLookKey(self.participantId), foe ? CupLookKey(foe->id) : "", self.entryFeeCharged, self.canBid,
                     self.canBidReason, HasTieBoard() ? CupPuzzleContext(*match) : "");
}

std::string CupState::CupLookKey(const std::string& id) const {
  const CupParticipant* participant = Participant(id);
  const PlayerAppearance look = participant ? participant->appearance.value_or(PlayerAppearance()) : PlayerAppearance();
  return fmt::format("{}/{}/{}/{}", look.shape, look.style, look.color, look.colorHex);
}

}  // namespace Vusk::UI
