#include "account/profile/leaderboards.hpp"

#include <utility>

#include "account/cloud.hpp"
#include "base/json.hpp"
#include "base/lists.hpp"

namespace Vusk::Networking {
namespace {

/// Every field of a board has a default, so only its list of entries tells a board from any other object.
bool HoldsEntries(const Response& response) {
  const std::optional<JsonDocument> document = JsonDocument::Parse(response.json);
  return document && document->Root()["entries"].IsArray();
}

}  // namespace

void Leaderboards::LoadLeaderboard(const std::string& kind) {
  cloud.Start(FetchLeaderboard(IsOneOf(kind, {"stars", "cup", "race", "duel"}) ? kind : "elo"));
}

Routine Leaderboards::FetchLeaderboard(std::string kind) {
  const SessionGuard guard(cloud);
  const auto hold = loading.Raise();
  const auto response = co_await guard.Get("/api/leaderboard?kind=" + kind);
  if (!response || hold.Superseded() || cloud.deletion.Pending()) {
    co_return;
  }
  // The board needs no account, but a token that the server no longer takes means the session is over.
  if (cloud.session.SignedIn() && cloud.session.EndIfUnauthorized(*response)) {
    co_return;
  }
  auto board = Parse<LeaderboardEnvelope>(*response);
  if (!board || !HoldsEntries(*response)) {
    cloud.SetStatus(response->Explain("Не удалось прочитать рейтинг."));
    co_return;
  }
  if (board->you && (board->you->rank <= 0 || board->you->accountId.empty())) {
    board->you.reset();
  }
  board->kind = kind;
  latest = std::make_shared<const LeaderboardEnvelope>(std::move(*board));
  cloud.SetStatus("Рейтинг обновлён");
}

}  // namespace Vusk::Networking
