/*
 * Settles a cup that has ended and, while one still runs, sends the news of defeats. For each
 * entrant with an account, Settle works out the gains, builds the history item with their
 * trophies, and builds the result notice from that item, so history and notice agree on outcome,
 * places and amounts. Payouts are read from the entrants, not computed here. CupRoutes::Commit
 * advances the cup, calls either TellOfDefeats or Settle, and then stores the cup.
 */
#include "server/cups/cup_results.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "base/counted.hpp"
#include "base/lists.hpp"
#include "server/cups/bracket.hpp"
#include "server/cups/cup_rules.hpp"
#include "server/cups/funds.hpp"
#include "server/services.hpp"

namespace Vusk::Server::Cups {
namespace {

using Networking::CupNotificationResult;
using Networking::PlayerHistoryItem;
using Networking::PlayerNotification;
namespace Category = Networking::NotificationCategory;

// The participant must be in the cup, since the lookup is dereferenced without a check.
std::string NameOf(const Cup& cup, const std::string& participantId) {
  const Entrant& entrant = *FindBy(cup.entrants, &Entrant::id, participantId);
  return entrant.IsBot() ? entrant.name + " · ИИ" : entrant.name;
}

// TellOfDefeats calls this once the entrant's hope is out, so the hope's latest bout is the one it
// lost and winnerId names who beat it.
PlayerNotification DefeatNotice(const Cup& cup, const Entrant& entrant) {
  const Networking::CupMatch& match = cup.LatestBoutOf(entrant.Hope())->match;
  return {.type = Networking::NotificationType::Event,
          .category = Category::CupElimination,
          .title = entrant.seated ? "Твой путь в кубке завершён" : "Твой фаворит выбыл",
          .body = fmt::format("{}: в паре побеждает {}. Итоги придут после финала.", StageName(match.stage),
                              NameOf(cup, match.winnerId)),
          .cupElimination = {{.cupId = cup.id, .role = entrant.seated ? "player" : "spectator", .stage = match.stage}}};
}

// A spectator is credited with a correct pick and the prize alone, never with games, wins or
// trophies.
Networking::TournamentStats GainsOf(const Cup& cup, const Entrant& entrant) {
  const bool won = entrant.Hope() == cup.championId;
  if (!entrant.seated) {
    return {.spectatorCorrect = won ? 1 : 0, .prizeCoins = entrant.payout};
  }
  // Stages count from 0, so the stage of the last bout is also the number of bouts won before it.
  // A loser in stage 2 has won 2; the champion has also won the bout of stage 3, which makes 4.
  const int reached = cup.LatestBoutOf(entrant.id)->match.stage;
  const bool finalist = reached == FinalStage;
  return {.games = 1,
          .wins = won ? 1 : 0,
          .wonBouts = won ? reached + 1 : reached,
          .prizeCoins = entrant.payout,
          .cupTrophies = won        ? ChampionTrophies
                         : finalist ? RunnerUpTrophies
                                    : 0,
          .cupFinals = finalist ? 1 : 0};
}

// The trophies come from GainsOf, so the history shows the same number that is added to the
// player's totals.
PlayerHistoryItem HistoryOf(const Cup& cup, const Entrant& entrant, std::int64_t trophies) {
  const Places places = entrant.seated ? PlacesOf(cup, entrant.id) : Places{};
  return {.sourceId = cup.id,
          .mode = "cup",
          .outcome = !entrant.seated                ? "spectator"
                     : entrant.id == cup.championId ? "win"
                                                    : "loss",
          .finishedAt = cup.endedAt,
          .cupTrophiesDelta = trophies,
          .coinsBid = entrant.bid,
          .coinsReceived = entrant.payout,
          .placeFrom = places.from,
          .placeTo = places.to,
          .hintsPaid = EntryFeeHints};
}

// Only receivedCoins is lowered by heldBack; payout and net count the whole prize. With a bid of
// 500, a payout of 1200 and 200 held back, receivedCoins is 1000 and net is 700. The champion must
// be among the entrants.
CupNotificationResult ResultOf(const Cup& cup, const PlayerHistoryItem& game, std::int64_t heldBack) {
  const Networking::CupFunds funds = FundsOf(cup);
  return {.cupId = cup.id,
          .outcome = game.outcome,
          .championName = NameOf(cup, cup.championId),
          .place = game.placeFrom,
          .placeFrom = game.placeFrom,
          .placeTo = game.placeTo,
          .rulesVersion = RulesVersion,
          .bid = game.coinsBid,
          .payout = game.coinsReceived,
          .receivedCoins = game.coinsReceived - heldBack,
          .net = game.coinsReceived - game.coinsBid,
          .bank = funds.champion + funds.spectator,
          .championFund = funds.champion,
          .spectatorFund = funds.spectator,
          .carryOut = cup.carryOut,
          .isAiChampion = FindBy(cup.entrants, &Entrant::id, cup.championId)->IsBot()};
}

std::string HeadlineOf(const CupNotificationResult& result) {
  // Place 0 stands for a spectator, for whom a payout above zero means that the pick came true.
  if (result.place == 0) {
    return result.payout > 0 ? "Твой прогноз сбылся!" : "Кубок маяков завершён";
  }
  if (result.place == 1) {
    return "Победа! Ты чемпион Кубка маяков";
  }
  // Places can be shared: 5 to 8 reads as a range, 3 to 3 as a single place.
  return result.placeFrom == result.placeTo
             ? fmt::format("Кубок маяков: {} место", result.place)
             : fmt::format("Кубок маяков: {}–{} места", result.placeFrom, result.placeTo);
}

PlayerNotification ResultNotice(const CupNotificationResult& result) {
  PlayerNotification notice{.type = Networking::NotificationType::Event,
                            .category = Category::CupResult,
                            .title = HeadlineOf(result),
                            .body = fmt::format("Чемпион: {}. Твоя ставка: {}, выигрыш: {}.", result.championName,
                                                result.bid, Counted(result.payout, Nouns::Coins)),
                            .cupResult = result};
  // The body names the whole payout, the reward only what the wallet had room for. A prize held
  // back in full brings no reward.
  if (result.receivedCoins > 0) {
    notice.reward = {.kind = "coins", .title = "Приз кубка", .amount = static_cast<int>(result.receivedCoins)};
  }
  return notice;
}

}  // namespace

// Bids go into this purse and prizes come out of it, whichever cup they belong to, so both sides
// must use the same name.
Purse CupPurse() {
  return Purse::Escrow("cups");
}

void TellOfDefeats(Services& services, Cup& cup) {
  for (Entrant& entrant : cup.entrants) {
    if (!entrant.accountId.empty() && !entrant.toldOfDefeat && cup.IsEliminated(entrant.Hope())) {
      // The mark lives in the cup, so the caller has to store the cup afterwards or the entrant is
      // told again.
      entrant.toldOfDefeat = true;
      services.inbox.Send(entrant.accountId, "cup-defeat:" + cup.id, DefeatNotice(cup, entrant));
    }
  }
}

// The cup is const here, so nothing in it records that the prizes were paid; calling once is up to
// the caller.
void Settle(Services& services, const Cup& cup) {
  for (const Entrant& entrant : cup.entrants) {
    if (entrant.accountId.empty()) {
      continue;
    }
    const Networking::TournamentStats gains = GainsOf(cup, entrant);
    const PlayerHistoryItem game = HistoryOf(cup, entrant, gains.cupTrophies);
    // The prize must be in the wallet before HeldBack reads the balance below, or the overflow it
    // causes would be missed.
    services.ledger.Transfer(CupPurse(), Purse::Player(entrant.accountId), Asset::Coins, entrant.payout, "cup prize");
    services.cupRecords.Add(entrant.accountId, gains);
    services.history.Add(entrant.accountId, game);
    services.inbox.Send(entrant.accountId, "cup-result:" + cup.id,
                        ResultNotice(ResultOf(cup, game, HeldBack(services, entrant))));
  }
}

std::int64_t HeldBack(const Services& services, const Entrant& entrant) {
  const std::int64_t balance = services.ledger.Balance(Purse::Player(entrant.accountId), Asset::Coins);
  // Whatever lies above the maximum counts as held back, but never more than the prize. With a
  // payout of 1000, a balance 300 over the maximum gives 300, and one 1500 over gives 1000. The
  // result shrinks as the player spends.
  return std::clamp<std::int64_t>(balance - Core::MaxBalance, 0, entrant.payout);
}

}  // namespace Vusk::Server::Cups
