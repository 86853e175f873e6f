// A cup as one player sees it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/wire/appearance.hpp"
#include "account/wire/cup_funds.hpp"
#include "account/wire/cup_match.hpp"
#include "account/wire/tournament_stats.hpp"
#include "base/fields.hpp"
#include "core/economy/economy_state.hpp"
#include "core/progress/medals.hpp"

namespace Vusk::Networking {

namespace CupStatus {
// Texts for CupSnapshot::status. CupMatchStatus shares "fighting" and "finished" but describes one
// match, so keep the two sets apart. Compare through a std::string: == between two of these
// constants compares addresses.
inline constexpr const char* Registration = "registration";
inline constexpr const char* StageWait = "stage_wait";
inline constexpr const char* Fighting = "fighting";
inline constexpr const char* Finished = "finished";
inline constexpr const char* Cancelled = "cancelled";
}  // namespace CupStatus

namespace CupSupportSource {
inline constexpr const char* Manual = "manual";
inline constexpr const char* Automatic = "automatic";
}  // namespace CupSupportSource

/// Values of `CupSelf::canBidReason`.
namespace CupBidBlock {
// The field is plain text, so a reader must also cope with a reason that is not in this list.
inline constexpr const char* HintsRequired = "hints_required";
inline constexpr const char* CoinsRequired = "coins_required";
inline constexpr const char* RegistrationClosed = "registration_closed";
}  // namespace CupBidBlock

// Repeats the limits and versions of CupSnapshot; description, shieldAbsorbMax and shieldEnergyCap
// stand only here. Since CupSnapshot::rules may be absent, the copies there can be read without
// it.
struct CupRulesSnapshot {
  std::string description;
  int rulesVersion = 0;
  int fundsVersion = 0;
  int minimumFirstBid = 0;
  int entryFeeHints = 0;
  int minimumTopUp = 0;
  // Waits are in milliseconds, and an int holds up to about 24 days of them; moments in time use
  // 64 bits.
  int firstStageWaitMs = 0;
  int stageWaitMs = 0;
  int aiVersion = 0;
  int shieldAbsorbMax = 0;
  int shieldEnergyOnAbsorb = 0;
  int shieldEnergyCap = 0;
  VUSK_FIELDS(description, rulesVersion, fundsVersion, minimumFirstBid, entryFeeHints, minimumTopUp, firstStageWaitMs,
              stageWaitMs, aiVersion, shieldAbsorbMax, shieldEnergyOnAbsorb, shieldEnergyCap)
};

// The id names the place in this cup and accountId the account, so the two are not interchangeable
// as keys.
struct CupParticipant {
  std::string id;
  std::string accountId;
  std::string name;
  std::string supportId;
  std::string supportSource;
  std::int64_t supportAssignedAt = 0;
  std::optional<PlayerAppearance> appearance;
  bool isBot = false;
  bool qualified = false;
  bool eliminated = false;
  std::int64_t bid = 0;
  // Nothing here derives this from bid and refund; code that fills the three by hand must keep
  // them consistent.
  std::int64_t netContribution = 0;
  std::int64_t refund = 0;
  VUSK_FIELDS(id, accountId, name, supportId, supportSource, supportAssignedAt, appearance, isBot, qualified,
              eliminated, bid, netContribution, refund)
};

/// The player's own stake in the cup, and what they may do now.
struct CupSelf {
  std::string participantId;
  std::string supportId;
  std::string matchId;
  std::string supportSource;
  std::string canBidReason;
  std::string canSupportReason;
  std::int64_t bid = 0;
  std::int64_t netContribution = 0;
  std::int64_t refund = 0;
  std::int64_t receivedCoins = 0;
  std::int64_t claimableCoins = 0;
  std::int64_t additionalToQualify = 0;
  std::int64_t supportAssignedAt = 0;
  int tieRevision = 0;
  int tieMoves = 0;
  // These three names also stand in CupSnapshot and CupRulesSnapshot. The copies are independent,
  // so changing one leaves the others as they were.
  int minimumFirstBid = 0;
  int entryFeeHints = 0;
  int minimumTopUp = 0;
  // What was paid, as opposed to entryFeeHints, the price.
  int entryFeeHintsPaid = 0;
  bool qualified = false;
  bool orderSubmitted = false;
  // The permissions start as false, so a default CupSelf allows no action.
  bool canBid = false;
  bool canSupport = false;
  bool canOrder = false;
  bool canPuzzleMove = false;
  bool entryFeeCharged = false;
  /// An empty list of lanes restricts nothing.
  std::vector<int> allowedStrikeLanes;
  // An empty list cannot say that no lane is open; that has to come from canOrder.
  std::vector<int> allowedMoveLanes;
  std::optional<Core::BoardState> tieBoard;
  std::optional<CupOrder> currentOrder;
  VUSK_FIELDS(participantId, supportId, matchId, supportSource, canBidReason, canSupportReason, bid, netContribution,
              refund, receivedCoins, claimableCoins, additionalToQualify, supportAssignedAt, tieRevision, tieMoves,
              minimumFirstBid, entryFeeHints, minimumTopUp, entryFeeHintsPaid, qualified, orderSubmitted, canBid,
              canSupport, canOrder, canPuzzleMove, entryFeeCharged, allowedStrikeLanes, allowedMoveLanes, tieBoard,
              currentOrder)
};

struct CupSnapshot {
  std::string id;
  std::string status;
  std::string stageName;
  std::string championId;
  std::string settlementReason;
  int capacity = 0;
  int stage = 0;
  int rulesVersion = 0;
  int fundsVersion = 0;
  int combatVersion = 0;
  int roundMs = 0;
  int resolutionMs = 0;
  int firstStageWaitMs = 0;
  int stageWaitMs = 0;
  int minimumFirstBid = 0;
  int entryFeeHints = 0;
  int minimumTopUp = 0;
  int aiVersion = 0;
  int shieldEnergyOnAbsorb = 0;
  std::int64_t bank = 0;
  std::int64_t grossBids = 0;
  std::int64_t totalRefunded = 0;
  std::int64_t cutoff = 0;
  std::int64_t minimumBid = 0;
  std::int64_t championFund = 0;
  std::int64_t spectatorFund = 0;
  // Not optional, so a carry that was never filled and a carry of nothing both read as 0 and 0.
  // The cup's own funds are the two loose fields above.
  CupFunds carryIn;
  CupFunds carryOut;
  CupFunds nextCupCarry;
  // Moments on the server's clock. Measure them from CupEnvelope::serverNow: an end at 90000 with
  // serverNow at 60000 leaves 30000 ms, whatever the device's clock says.
  std::int64_t registrationEndsAt = 0;
  std::int64_t stageStartsAt = 0;
  std::int64_t supportEndsAt = 0;
  std::vector<CupParticipant> participants;
  // A flat list: CupMatch::stage and CupMatch::position place a match in the tree.
  std::vector<CupMatch> bracket;
  std::optional<CupSelf> self;
  std::optional<CupRulesSnapshot> rules;
  VUSK_FIELDS(id, status, stageName, championId, settlementReason, capacity, stage, rulesVersion, fundsVersion,
              combatVersion, roundMs, resolutionMs, firstStageWaitMs, stageWaitMs, minimumFirstBid, entryFeeHints,
              minimumTopUp, aiVersion, shieldEnergyOnAbsorb, bank, grossBids, totalRefunded, cutoff, minimumBid,
              championFund, spectatorFund, carryIn, carryOut, nextCupCarry, registrationEndsAt, stageStartsAt,
              supportEndsAt, participants, bracket, self, rules)
};

struct CupEnvelope {
  std::int64_t serverNow = 0;
  std::optional<CupSnapshot> cup;
  std::optional<Core::EconomyState> economy;
  std::optional<TournamentStats> tournamentStats;
  // An absent list says nothing about medals, while an empty one says that there are none.
  std::optional<std::vector<Core::MedalProgress>> tournamentMedals;
  VUSK_FIELDS(serverNow, cup, economy, tournamentStats, tournamentMedals)
};

}  // namespace Vusk::Networking
