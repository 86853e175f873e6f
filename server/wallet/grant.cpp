/*
 * Gives coins, hints or both to the account with a login and sends a notice for each. Everything
 * is checked before the ledger is touched, so a refused gift leaves no trace.
 */
#include "server/wallet/grant.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "account/wire/credentials.hpp"
#include "server/services.hpp"

namespace Vusk::Server {
namespace {

// An amount of 0 sends nothing, so a gift of coins alone brings one notice.
void Announce(Services& services, const std::string& accountId, const Networking::NotificationReward& reward) {
  if (reward.amount > 0) {
    services.inbox.Send(accountId, services.random.NewId(),
                        {.type = Networking::NotificationType::Grant,
                         .title = "Подарок от мастерской",
                         .body = reward.title + " уже в твоём кошельке.",
                         .reward = reward});
  }
}

}  // namespace

void Grant(Services& services, std::string_view login, int coins, int hints) {
  const auto account = services.accounts.WithUsername(Networking::NormalizeUsername(login));
  if (!account) {
    throw std::invalid_argument(fmt::format("there is no account with the login \"{}\"", login));
  }
  if (coins < 0 || hints < 0 || (coins == 0 && hints == 0)) {
    throw std::invalid_argument("give a positive number of coins or of hints");
  }
  const Core::WalletBalance wallet = services.wallets.View(account->id).wallet;
  // Compares with the room left instead of adding first, so a huge gift cannot overflow the sum.
  // With 10 below the limit, 10 is accepted and 11 refused.
  if (coins > Core::MaxBalance - wallet.coins || hints > Core::MaxBalance - wallet.hints) {
    throw std::invalid_argument(fmt::format("a wallet holds at most {} of each", Core::MaxBalance));
  }
  services.ledger.Reward(account->id, coins, hints, "grant");
  Announce(services, account->id, {.kind = "coins", .title = "Монеты", .amount = coins});
  Announce(services, account->id, {.kind = "hints", .title = "Подсказки", .amount = hints});
}

}  // namespace Vusk::Server
