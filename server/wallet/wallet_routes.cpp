/*
 * Each handler finds the account behind the call, changes its wallet, then reads the wallet back
 * for the reply. Economy commands go through the receipts under their request id, with Apply as
 * the guarded step. A skin change goes straight to the wallets; storing the same skin twice gives
 * the same result. Refusals leave as exceptions, so a reply is built only after the change has
 * succeeded.
 */
#include "server/wallet/wallet_routes.hpp"

#include "account/wire/wallet.hpp"
#include "server/http/call.hpp"
#include "server/http/router.hpp"
#include "server/services.hpp"

namespace Vusk::Server {
namespace {

namespace EconomyKind = Networking::EconomyKind;
using Networking::EconomyCommand;
using Networking::EconomyEnvelope;

EconomyEnvelope Apply(Services& services, const std::string& accountId, const EconomyCommand& command) {
  EconomyEnvelope amounts;
  if (command.kind == EconomyKind::Claim) {
    amounts.reward = services.wallets.ClaimGift(accountId, command.date);
  } else if (command.kind == EconomyKind::Purchase) {
    services.wallets.BuyCosmetic(accountId, command.itemId);
  } else if (command.kind == EconomyKind::Equip) {
    services.wallets.Equip(accountId, command.itemId);
  } else if (command.kind == EconomyKind::HintPack) {
    amounts.hints = services.wallets.BuyHints(accountId, command.packId);
  } else {
    throw InvalidRequest();
  }
  return amounts;
}

Reply RunCommand(Services& services, const Call& call) {
  const Account account = services.accounts.Require(call);
  auto command = call.Body<EconomyCommand>();
  RequireOwner(account, command.owner);
  // The kind in the path replaces whatever the body said. This has to come before ToJson below, so
  // that the text handed to the receipts names the command that Apply will run.
  command.kind = call.Parameter("kind");

  EconomyEnvelope envelope = services.receipts.Once({account.id, command.requestId, ToJson(command)},
                                                    [&] { return Apply(services, account.id, command); });
  // Read outside the guarded step, so the reply shows the wallet as it is now, whatever envelope
  // the receipts returned.
  envelope.economy = services.wallets.View(account.id);
  return Ok(envelope);
}

Reply ChooseAppearance(Services& services, const Call& call) {
  const Account account = services.accounts.Require(call);
  const std::string skin = call.Body<Networking::AppearanceRequest>().color;
  // ChooseSkin stores the name without a check of its own, so this test must come first.
  if (!services.progress.Rules(account.id).UnlockedSkins().contains(skin)) {
    throw Refusal(Status::Forbidden, "skin_locked", "Этот цвет ещё не открыт в облачном профиле.");
  }
  services.wallets.ChooseSkin(account.id, skin);
  return Ok(Networking::AppearanceEnvelope{.appearance = services.wallets.Appearance(account.id),
                                           .economy = services.wallets.View(account.id)});
}

}  // namespace

void AddWalletRoutes(Router& router, Services& services) {
  router.Post("/api/economy/{kind}", services, RunCommand);
  router.Post("/api/account/appearance", services, ChooseAppearance);
}

}  // namespace Vusk::Server
