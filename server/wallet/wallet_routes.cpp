#include "server/wallet/wallet_routes.hpp"

#include "server/http/call.hpp"
#include "server/http/router.hpp"
#include "server/services.hpp"

namespace Vusk::Server {

namespace EconomyKind = Networking::EconomyKind;
using Networking::EconomyCommand;
using Networking::EconomyEnvelope;

void WalletRoutes::AddRoutes(Router& router) {
  router.Post("/api/economy/{kind}", this, &WalletRoutes::RunCommand);
  router.Post("/api/account/appearance", this, &WalletRoutes::ChooseAppearance);
}

Reply WalletRoutes::RunCommand(const Call& call) {
  const Account account = services.accounts.Require(call);
  auto command = call.Body<EconomyCommand>();
  RequireOwner(account, command.owner);
  command.kind = call.Parameter("kind");

  EconomyEnvelope envelope = services.receipts.Once({account.id, command.requestId, ToJson(command)},
                                                    [&] { return Apply(account.id, command); });
  envelope.economy = services.wallets.View(account.id);
  return Ok(envelope);
}

EconomyEnvelope WalletRoutes::Apply(const std::string& accountId, const EconomyCommand& command) {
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

Reply WalletRoutes::ChooseAppearance(const Call& call) {
  const Account account = services.accounts.Require(call);
  const std::string skin = call.Body<Networking::AppearanceRequest>().color;
  if (!services.progress.Rules(account.id).UnlockedSkins().contains(skin)) {
    throw Refusal(Status::Forbidden, "skin_locked", "Этот цвет ещё не открыт в облачном профиле.");
  }
  services.wallets.ChooseSkin(account.id, skin);
  return Ok(Networking::AppearanceEnvelope{.appearance = services.wallets.Appearance(account.id),
                                           .economy = services.wallets.View(account.id)});
}

}  // namespace Vusk::Server
