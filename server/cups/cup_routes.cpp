#include "server/cups/cup_routes.hpp"

#include <fmt/format.h>

#include "base/lists.hpp"
#include "server/cups/battle.hpp"
#include "server/cups/bidding.hpp"
#include "server/cups/bracket.hpp"
#include "server/cups/cup_results.hpp"
#include "server/cups/cup_rules.hpp"
#include "server/cups/cup_view.hpp"
#include "server/cups/tie_break.hpp"
#include "server/http/call.hpp"
#include "server/http/router.hpp"
#include "server/services.hpp"

namespace Vusk::Server::Cups {
namespace {

using Networking::FeaturedRequest;
namespace OrderType = Networking::CupOrderType;

struct Opened {
  std::string cupId;

  VUSK_FIELDS(cupId)
};

void RequireEntryPrice(const Core::WalletBalance& wallet) {
  if (wallet.coins < MinimumFirstBid || wallet.hints < EntryFeeHints) {
    throw Refusal(Status::Conflict, "entry_unaffordable",
                  fmt::format("Следующий кубок доступен от {} монет и {} подсказок.", MinimumFirstBid, EntryFeeHints));
  }
}

}  // namespace

CupRoutes::CupRoutes(Services& shared) : services(shared), cups(shared.database) {}

void CupRoutes::AddRoutes(Router& router) {
  router.Get("/api/cups/current", this, &CupRoutes::ShowCurrent);
  router.Post("/api/cups/open", this, &CupRoutes::OpenNext);
  router.Get("/api/cups/{id}", this, &CupRoutes::Show);
  router.Get("/api/cups/{id}/players/{participant}", this, &CupRoutes::ShowPlayer);
  AddCommand(router, "bid", &CupRoutes::Bid);
  AddCommand(router, "support", &CupRoutes::Back);
  AddCommand(router, "order", &CupRoutes::Fight);
}

void CupRoutes::Advance() {
  if (auto cup = cups.Due(services.time.Now())) {
    Commit(*cup);
  }
}

void CupRoutes::ReleaseAccount(const std::string& accountId) {
  for (const std::string& cupId : cups.EnteredBy(accountId)) {
    Cup cup = cups.Require(cupId);
    Entrant& entrant = cup.RequireBidder(accountId);
    if (cup.IsLive() && !cup.IsEliminated(entrant.Hope())) {
      throw MatchActive();
    }
    entrant.accountId.clear();
    entrant.name = "Удалённый игрок";
    cups.Store(cup);
  }
}

Reply CupRoutes::ShowCurrent(const Call& call) {
  const Account account = services.accounts.Require(call);
  // A look opens nothing: those who fought the last cup would find a new registration in place of their result. Each
  // player keeps seeing the cup they last took part in until they bid in another, ask for the next one, or have been
  // shown how it ended (see `Show`); from then on the latest.
  std::optional<Cup> shown = cups.FollowedBy(account.id);
  if (!shown) {
    shown = cups.Latest();
  }
  if (!shown) {
    shown = OpenAfter(std::nullopt);  // The very first cup hides no one's result.
  }
  // Not yet shown: the reply may be lost, or the player gone before it lands. The game polls the cup by its id only
  // once it holds a reply and while its cup screen is shown.
  return Ok(ViewOf(services, *shown, account.id));
}

Reply CupRoutes::Show(const Call& call) {
  const Account account = services.accounts.Require(call);
  const Cup cup = cups.Require(call.Parameter("id"));
  // What the game asks while the cup is on its screen: a cup seen ended there has had its result shown.
  cups.NoteResultShown(account.id, cup);
  return Ok(ViewOf(services, cup, account.id));
}

Reply CupRoutes::ShowPlayer(const Call& call) {
  std::ignore = services.accounts.Require(call);
  return Ok(Networking::CupPlayerEnvelope{
      .serverNow = services.time.Now(),
      .player = CardOf(services, cups.Require(call.Parameter("id")), call.Parameter("participant"))});
}

Reply CupRoutes::OpenNext(const Call& call) {
  const Account account = services.accounts.Require(call);
  const Opened opened = services.receipts.Once({account.id, call.Body<FeaturedRequest>().requestId, "cup open"}, [&] {
    const std::optional<Cup> latest = cups.Latest();
    if (latest && latest->IsLive()) {
      return Opened{latest->id};
    }
    RequireEntryPrice(services.wallets.View(account.id).wallet);
    return Opened{OpenAfter(latest).id};
  });
  cups.Follow(account.id, opened.cupId);
  return Ok(ViewOf(services, cups.Require(opened.cupId), account.id));
}

void CupRoutes::AddCommand(Router& router, const std::string& name, Rule rule) {
  router.Post("/api/cups/{id}/" + name, [this, name, rule](const Call& call) {
    const Account account = services.accounts.Require(call);
    const auto request = call.Body<FeaturedRequest>();
    Cup cup = cups.Require(call.Parameter("id"));
    services.receipts.Once({account.id, request.requestId, fmt::format("cup {} {} {}", cup.id, name, ToJson(request))},
                           [&] {
                             // Every rule refuses a cup that has ended, so none is settled twice.
                             (this->*rule)(cup, account, request);
                             Commit(cup);
                           });
    // Not a look: the game sends a command queued before the player left, and the cup that it ends would be off
    // the screen. The next poll by its id, while the player watches, shows the result.
    return Ok(ViewOf(services, cup, account.id));
  });
}

void CupRoutes::Bid(Cup& cup, const Account& account, const FeaturedRequest& request) {
  if (PlaceBid(cup, {.id = services.random.NewId(), .accountId = account.id, .name = account.name}, request.amount)) {
    services.ledger.Charge(account.id, Asset::Hints, EntryFeeHints, "cup entry");
    cups.NoteEntry(cup.id, account.id);
    cups.Follow(account.id, cup.id);
  }
  services.ledger.Transfer(Purse::Player(account.id), CupPurse(), Asset::Coins, request.amount, "cup bid");
}

void CupRoutes::Back(Cup& cup, const Account& account, const FeaturedRequest& request) {
  Support(cup, account.id, request.participantId, services.time.Now());
}

void CupRoutes::Fight(Cup& cup, const Account& account, const FeaturedRequest& request) {
  const Entrant& player = cup.RequireBidder(account.id);
  Bout* bout = FindIf(cup.bouts, [&](const Bout& candidate) { return candidate.match.id == request.matchId; });
  if (bout == nullptr) {
    throw Refusal(Status::NotFound, "match_unknown", "Такого боя нет в этом кубке.");
  }
  const std::size_t side = bout->SideOf(player.id);
  if (IsOneOf(request.type, {OrderType::PuzzleMove, OrderType::PuzzleReset})) {
    PlayTieBreak(*bout, side, request, services.time.Now());
  } else {
    SealOrder(*bout, side,
              {.type = request.type, .power = request.power, .lane = request.lane, .round = request.round});
  }
}

Cup CupRoutes::OpenAfter(const std::optional<Cup>& previous) {
  Cup cup{.id = services.random.NewId(),
          .secret = services.random.NewId(),
          .registrationEndsAt = services.time.Now() + services.options.cupRegistrationSeconds * MillisPerSecond,
          .carryIn = previous ? previous->carryOut : Networking::CupFunds{}};
  cups.Store(cup);
  return cup;
}

void CupRoutes::Commit(Cup& cup) {
  AdvanceCup(cup, services.time.Now());
  if (cup.IsLive()) {
    TellOfDefeats(services, cup);
  } else {
    Settle(services, cup);
  }
  cups.Store(cup);
}

}  // namespace Vusk::Server::Cups
