#include "server/solo/import_route.hpp"

#include "account/wire/guest_import.hpp"
#include "server/http/call.hpp"
#include "server/http/refusal.hpp"
#include "server/http/router.hpp"
#include "server/services.hpp"
#include "server/solo/journal.hpp"
#include "server/standings/progression.hpp"

namespace Vusk::Server {
namespace {

/// A guest's solution may wait long before it is imported, and the level may have had another board when it was made:
/// it counts when it solves the present board or one of the earlier ones. The refusal is the present board's.
Replayed ReplayOnAnyBoard(const Core::ContentCatalog& catalog, const Core::Level& level, const Journal& journal) {
  try {
    return ReplaySolution(level, journal);
  } catch (const Refusal&) {
    for (const Core::Level& earlier : catalog.EarlierBoards(level.id)) {
      try {
        return ReplaySolution(earlier, journal);
      } catch (const Refusal&) {
        continue;
      }
    }
    throw;
  }
}

LevelResult Verify(Services& services, const std::string& accountId, const Core::GuestReplay& entry) {
  Journal journal;
  for (const Core::GuestAction& action : entry.actions) {
    journal.push_back({.type = action.type, .chipId = action.chipId});
  }
  const Core::Level& level = services.progress.OpenLevel(accountId, entry.kind, entry.levelId);
  const Replayed solution = ReplayOnAnyBoard(services.content.catalog, level, journal);
  // Paid and recorded as on the present board, whichever board the journal solved.
  return services.progress.RecordLevel(accountId, level, solution.moves, !solution.hinted);
}

Reply Import(Services& services, const Call& call) {
  const Account account = services.accounts.Require(call);
  const auto body = call.Body<Networking::ImportBody>();
  if (body.entries.size() != 1) {
    throw InvalidRequest();
  }
  const auto summary = services.receipts.Once({account.id, body.requestId, ToJson(body)}, [&] {
    const LevelResult result = Verify(services, account.id, body.entries.front());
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
