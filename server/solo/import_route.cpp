#include "server/solo/import_route.hpp"

#include "account/wire/guest_import.hpp"
#include "server/http/call.hpp"
#include "server/http/router.hpp"
#include "server/services.hpp"
#include "server/solo/journal.hpp"
#include "server/standings/progression.hpp"

namespace Vusk::Server {
namespace {

LevelResult Verify(Progress& progress, const std::string& accountId, const Core::GuestReplay& entry) {
  Journal journal;
  for (const Core::GuestAction& action : entry.actions) {
    journal.push_back({.type = action.type, .chipId = action.chipId});
  }
  const Core::Level& level = progress.OpenLevel(accountId, entry.kind, entry.levelId);
  const Replayed solution = ReplaySolution(level, journal);
  return progress.RecordLevel(accountId, level, solution.moves, !solution.hinted);
}

Reply Import(Services& services, const Call& call) {
  const Account account = services.accounts.Require(call);
  const auto body = call.Body<Networking::ImportBody>();
  if (body.entries.size() != 1) {
    throw InvalidRequest();
  }
  const auto summary = services.receipts.Once({account.id, body.requestId, ToJson(body)}, [&] {
    const LevelResult result = Verify(services.progress, account.id, body.entries.front());
    return Networking::GuestImportSummary{
        .accepted = 1, .firstClears = result.firstClear ? 1 : 0, .coins = result.coins, .requestId = body.requestId};
  });
  return Ok(Networking::ImportEnvelope{.import_ = summary,
                                       .progression = ProgressionOf(services, account.id),
                                       .economy = services.wallets.View(account.id)});
}

}  // namespace

void AddImportRoute(Router& router, Services& services) {
  router.Post("/api/progress/import", services, Import);
}

}  // namespace Vusk::Server
