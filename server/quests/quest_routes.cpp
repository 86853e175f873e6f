/*
 * Both handlers resolve the account from the call and then work on its id alone. A claim goes
 * through the receipts, so that a request sent again can be told from a new one, and its reply
 * gathers quests, wallet and progression for the game to refresh at once.
 */
#include "server/quests/quest_routes.hpp"

#include "server/http/call.hpp"
#include "server/http/router.hpp"
#include "server/services.hpp"
#include "server/standings/progression.hpp"

namespace Vusk::Server {
namespace {

Reply Show(Services& services, const Call& call) {
  return Ok(Networking::QuestEnvelope{.quests = services.quests.View(services.accounts.Require(call).id)});
}

Reply Claim(Services& services, const Call& call) {
  const Account account = services.accounts.Require(call);
  const auto command = call.Body<Networking::QuestClaimCommand>();
  RequireOwner(account, command.owner);
  // The receipt is tied to the account, the request id and the whole command as JSON, not to the
  // id alone.
  const auto receipt = services.receipts.Once({account.id, command.requestId, ToJson(command)}, [&] {
    return services.quests.Claim(account.id, command.date, command.questId);
  });
  // These views are read after the claim, so they include the reward just paid.
  return Ok(Networking::QuestEnvelope{.quests = services.quests.View(account.id),
                                      .economy = services.wallets.View(account.id),
                                      .progression = ProgressionOf(services, account.id),
                                      .receipt = receipt});
}

}  // namespace

void AddQuestRoutes(Router& router, Services& services) {
  router.Get("/api/quests", services, Show);
  router.Post("/api/quests/claim", services, Claim);
}

}  // namespace Vusk::Server
