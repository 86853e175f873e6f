/*
 * Builds the replies that show a cup to one player. ViewOf starts from the fixed rules, adds the
 * course and funds of the cup, then the viewer's own state, and last the participants and the
 * bracket. The viewer's state comes before the bracket because its participant id decides which
 * matches are shown in full. CardOf describes a single participant with their records. Both only
 * read the cup and the services.
 */
#include "server/cups/cup_view.hpp"

#include <algorithm>

#include "base/lists.hpp"
#include "server/cups/battle.hpp"
#include "server/cups/bidding.hpp"
#include "server/cups/cup_results.hpp"
#include "server/cups/cup_rules.hpp"
#include "server/cups/funds.hpp"
#include "server/http/refusal.hpp"
#include "server/services.hpp"

namespace Vusk::Server::Cups {
namespace {

using Networking::CupSelf;
using Networking::CupSnapshot;
namespace CupStatus = Networking::CupStatus;
namespace BidBlock = Networking::CupBidBlock;

// The starting point of each snapshot: it holds constants only, and the functions below fill in
// what depends on the cup.
CupSnapshot UnderTheRules() {
  return {.capacity = Seats,
          .rulesVersion = RulesVersion,
          .fundsVersion = FundsVersion,
          .combatVersion = CombatVersion,
          .roundMs = RoundMs,
          .resolutionMs = ResolutionMs,
          .firstStageWaitMs = FirstStageWaitMs,
          .stageWaitMs = StageWaitMs,
          .minimumFirstBid = MinimumFirstBid,
          .entryFeeHints = EntryFeeHints,
          .minimumTopUp = MinimumTopUp,
          .aiVersion = AiVersion,
          .shieldEnergyOnAbsorb = ShieldEnergyOnAbsorb,
          .minimumBid = MinimumFirstBid,
          .rules = {{.description = "16 мест по ставкам, бои на трёх полосах, фонд чемпиона и зрительский фонд.",
                     .rulesVersion = RulesVersion,
                     .fundsVersion = FundsVersion,
                     .minimumFirstBid = MinimumFirstBid,
                     .entryFeeHints = EntryFeeHints,
                     .minimumTopUp = MinimumTopUp,
                     .firstStageWaitMs = FirstStageWaitMs,
                     .stageWaitMs = StageWaitMs,
                     .aiVersion = AiVersion,
                     .shieldAbsorbMax = ShieldAbsorbMax,
                     .shieldEnergyOnAbsorb = ShieldEnergyOnAbsorb,
                     .shieldEnergyCap = MaxEnergy}}};
}

void ShowCourse(CupSnapshot& view, const Cup& cup) {
  view.id = cup.id;
  view.status = cup.status;
  view.stage = cup.stage;
  view.stageName = StageName(cup.stage);
  view.championId = cup.championId;
  view.registrationEndsAt = cup.registrationEndsAt;
  view.stageStartsAt = cup.stageStartsAt;
  // Support stays open through the wait before the first stage, 60 seconds past the end of
  // registration.
  view.supportEndsAt = cup.registrationEndsAt + FirstStageWaitMs;
  // While championId names no entrant and the cup is not cancelled, settlementReason is left
  // unset.
  if (const Entrant* champion = FindBy(cup.entrants, &Entrant::id, cup.championId)) {
    view.settlementReason = champion->IsBot() ? "ai_champion" : "human_champion";
  } else if (cup.status == CupStatus::Cancelled) {
    view.settlementReason = "no_bids";
  }
}

void ShowFunds(CupSnapshot& view, const Cup& cup) {
  const Networking::CupFunds funds = FundsOf(cup);
  view.championFund = funds.champion;
  view.spectatorFund = funds.spectator;
  view.bank = funds.champion + funds.spectator;
  // The funds include what was carried in, so it is taken off to leave this cup's own bids. Funds
  // of 9000 and 1000 with 1500 and 500 carried in make a bank of 10000 and gross bids of 8000.
  view.grossBids = view.bank - cup.carryIn.champion - cup.carryIn.spectator;
  view.cutoff = Cutoff(cup);
  view.carryIn = cup.carryIn;
  view.carryOut = cup.carryOut;
  // The same amount as carryOut, since CupRoutes::OpenAfter hands it to the next cup as its
  // carryIn.
  view.nextCupCarry = cup.carryOut;
}

/// A player's is looked up afresh, since it may change during the cup.
std::optional<Networking::PlayerAppearance> AppearanceOf(const Services& services, const Entrant& entrant) {
  // Without an account there is nothing to look up, so the appearance kept in the cup is used.
  return entrant.accountId.empty() ? entrant.appearance : services.wallets.Appearance(entrant.accountId);
}

// Only seated entrants get an appearance. Elimination is asked for the entrant's own id, not for
// their hope as in TellOfDefeats, so a spectator's entry does not tell how their favourite fares.
Networking::CupParticipant ParticipantView(const Services& services, const Cup& cup, const Entrant& entrant) {
  return {.id = entrant.id,
          .accountId = entrant.accountId,
          .name = entrant.name,
          .supportId = entrant.supportId,
          .supportSource = entrant.supportSource,
          .supportAssignedAt = entrant.supportAssignedAt,
          .appearance = entrant.seated ? AppearanceOf(services, entrant) : std::nullopt,
          .isBot = entrant.IsBot(),
          .qualified = entrant.seated,
          .eliminated = cup.IsEliminated(entrant.id),
          .bid = entrant.bid,
          .netContribution = entrant.bid};
}

/// Only a player's own matches are replayed or played, so the others go without their round and board.
Networking::CupMatch MatchView(const Bout& bout, const std::string& viewerId) {
  // Works on a copy, so clearing fields leaves the stored bout whole. The viewer is given by
  // participant id, not account id; someone who has not bid matches no player and gets the reduced
  // form.
  Networking::CupMatch match = bout.match;
  if (!Contains(match.playerIds, viewerId)) {
    match.lastRound.reset();
    match.tieLevel.reset();
    match.tiePlayers.clear();
  } else if (match.tieLevel) {
    // The player needs the board to play the tie-break, but must not receive its answer.
    match.tieLevel->solution.clear();
  }
  return match;
}

/// Empty when the player can bid.
std::string BidBlockOf(const Cup& cup, bool entered, const Core::WalletBalance& wallet) {
  // The checks run in order and the first that fails is the one reported: 4 hints and 100 coins at
  // a first bid gives HintsRequired.
  if (cup.status != CupStatus::Registration) {
    return BidBlock::RegistrationClosed;
  }
  // The hint fee is due with the first bid only, so a player who has entered may top up without
  // hints.
  if (!entered && wallet.hints < EntryFeeHints) {
    return BidBlock::HintsRequired;
  }
  // A newcomer with 499 coins is blocked, while one who has already entered needs just 1.
  return wallet.coins < (entered ? MinimumTopUp : MinimumFirstBid) ? BidBlock::CoinsRequired : "";
}

void ShowStake(CupSelf& self, const Entrant& entrant, std::int64_t heldBack) {
  self.participantId = entrant.id;
  self.qualified = entrant.seated;
  self.bid = entrant.bid;
  self.netContribution = entrant.bid;
  // Being an entrant is proof enough: CupRoutes::Bid charges the fee together with the first bid.
  self.entryFeeCharged = true;
  self.entryFeeHintsPaid = EntryFeeHints;
  self.supportId = entrant.supportId;
  self.supportSource = entrant.supportSource;
  self.supportAssignedAt = entrant.supportAssignedAt;
  // The two amounts add up to the payout: 1000 with 300 held back shows 700 received and 300
  // claimable. Later views shift coins from the second to the first as the wallet gains room.
  self.receivedCoins = entrant.payout - heldBack;
  self.claimableCoins = heldBack;
}

void ShowCorner(CupSelf& self, const Bout& bout) {
  const Networking::CupMatch& match = bout.match;
  // The side is 0 or 1 and indexes fighters, corners and tiePlayers alike, which makes 1 - side
  // the opponent.
  const std::size_t side = bout.SideOf(self.participantId);
  self.matchId = match.id;
  self.canOrder = TakesOrderFrom(bout, side);
  // Only the viewer's own corner is read, so the opponent's sealed order is not given away.
  self.currentOrder = bout.corners[side].sealedOrder;
  self.orderSubmitted = self.currentOrder.has_value();
  // Strikes depend on where the opponent stands, moves on where the player does.
  self.allowedStrikeLanes = StrikeLanes(match.fighters[1 - side]);
  self.allowedMoveLanes = MoveLanes(match.fighters[side]);
  if (match.status == Networking::CupMatchStatus::TieBreak) {
    self.canPuzzleMove = true;
    self.tieBoard = match.tiePlayers[side].board;
    self.tieRevision = match.tiePlayers[side].revision;
    self.tieMoves = match.tiePlayers[side].moves;
  }
}

CupSelf SelfView(const Services& services, const Cup& cup, const std::string& accountId,
                 const Core::WalletBalance& wallet) {
  CupSelf self{.minimumFirstBid = MinimumFirstBid, .entryFeeHints = EntryFeeHints, .minimumTopUp = MinimumTopUp};
  // The accountId must not be empty, because entrants without an account hold an empty one and
  // would match. A viewer who has not bid gets null.
  const Entrant* entrant = FindBy(cup.entrants, &Entrant::accountId, accountId);
  if (entrant != nullptr) {
    ShowStake(self, *entrant, HeldBack(services, *entrant));
  }
  // Relies on the participantId that ShowStake has just set, so it has to come after it.
  if (const Bout* bout = cup.LatestBoutOf(self.participantId)) {
    ShowCorner(self, *bout);
  }
  self.canBidReason = BidBlockOf(cup, entrant != nullptr, wallet);
  self.canBid = self.canBidReason.empty();
  if (cup.status == CupStatus::Registration && !self.qualified) {
    // With a cutoff of 1200, a bid of 500 lacks 700, and a player who has not bid lacks the full
    // 1200.
    self.additionalToQualify = Cutoff(cup) - self.bid;
  }
  const bool spectator = entrant != nullptr && !entrant->seated;
  // An entrant without a seat is a spectator; anyone else is refused for that reason first,
  // whether or not support is open.
  self.canSupportReason = !spectator ? "not_spectator" : !SupportIsOpen(cup) ? "support_closed" : "";
  self.canSupport = self.canSupportReason.empty();
  return self;
}

}  // namespace

Networking::CupEnvelope ViewOf(const Services& services, const Cup& cup, const std::string& accountId) {
  // Read once, so that the bid checks in SelfView and the wallet sent to the game agree. It is
  // moved into the reply only at the end.
  Core::EconomyState economy = services.wallets.View(accountId);
  CupSnapshot view = UnderTheRules();
  ShowCourse(view, cup);
  ShowFunds(view, cup);
  // Must be set before the bracket is built, since MatchView takes the viewer's participant id
  // from it.
  view.self = SelfView(services, cup, accountId, economy.wallet);
  for (const Entrant& entrant : cup.entrants) {
    view.participants.push_back(ParticipantView(services, cup, entrant));
  }
  for (const Bout& bout : cup.bouts) {
    view.bracket.push_back(MatchView(bout, view.self->participantId));
  }
  // Kept in a local because both the totals and the medals derived from them go into the reply.
  const Networking::TournamentStats stats = services.cupRecords.Of(accountId);
  return {.serverNow = services.time.Now(),
          .cup = std::move(view),
          .economy = std::move(economy),
          .tournamentStats = stats,
          .tournamentMedals = CupMedalsFor(stats)};
}

Networking::CupPlayerDetails CardOf(const Services& services, const Cup& cup, const std::string& participantId) {
  const Entrant* entrant = FindBy(cup.entrants, &Entrant::id, participantId);
  if (entrant == nullptr) {
    throw Refusal(Status::NotFound, "participant_unknown", "Такого участника нет в этом кубке.");
  }
  // A bot, like a deleted account, has no records and so reads as a beginner.
  const Networking::AccountRating duels = services.ratings.Of(entrant->accountId, League::Duel);
  // These totals span all cups, not just this one, and are sent twice: field by field within stats
  // and whole as tournamentStats.
  const Networking::TournamentStats cups = services.cupRecords.Of(entrant->accountId);
  // Unlike in the participants list, the appearance is given for spectators too.
  return {.id = entrant->id,
          .accountId = entrant->accountId,
          .name = entrant->name,
          .isBot = entrant->IsBot(),
          .stats = {{.rating = duels.value,
                     .games = duels.games,
                     .wins = duels.wins,
                     .losses = duels.losses,
                     .stars = services.progress.Totals(entrant->accountId).stars,
                     .cupGames = cups.games,
                     .cupWins = cups.wins,
                     .cupTrophies = cups.cupTrophies,
                     .cupFinals = cups.cupFinals,
                     .cupPrizeCoins = cups.prizeCoins,
                     .cupWonBouts = cups.wonBouts,
                     .cupSpectatorCorrect = cups.spectatorCorrect}},
          .appearance = AppearanceOf(services, *entrant),
          .tournamentStats = cups};
}

}  // namespace Vusk::Server::Cups
