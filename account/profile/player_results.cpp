/*
 * Loads the signed-in player's profile and pages of match history, and keeps the last good data
 * when a request fails. A new profile brings its own first history page and supersedes a history
 * request in flight. History pages loaded later replace or extend the separate history field, not
 * the copy inside the profile. The fresh flag tells whether the latest profile reply was accepted,
 * and it decides which status text is shown.
 */
#include "account/profile/player_results.hpp"

#include <utility>

#include "account/cloud.hpp"
#include "account/profile/profile_rules.hpp"
#include "platform/services/url.hpp"

namespace Vusk::Networking {
namespace {

constexpr const char* NoResultsYet = "Здесь появятся подтверждённые результаты.";
constexpr const char* Confirmed = "Результаты подтверждены сервером";

std::string HistoryPath(const std::string& mode, const std::string& cursor) {
  return "/api/profile/history?mode=" + mode + "&limit=20" + (cursor.empty() ? "" : "&cursor=" + EscapeUrl(cursor));
}

}  // namespace

PlayerResults::PlayerResults(Cloud& features) : cloud(features), status(NoResultsYet) {}

bool PlayerResults::CanLoad() const {
  return cloud.session.SignedIn() && !cloud.deletion.Pending() && !profileBusy;
}

void PlayerResults::LoadPlayerProfile() {
  if (CanLoad()) {
    cloud.Start(FetchProfile());
  }
}

Routine PlayerResults::FetchProfile() {
  const SessionGuard guard(cloud);
  auto hold = profileBusy.Raise();
  Report("Обновляем результаты…");
  const auto response = co_await guard.Get("/api/profile");
  // Released before any report, so that the client can start another load when it is notified.
  hold.Release();
  if (!response || cloud.session.EndIfUnauthorized(*response)) {
    co_return;
  }
  auto received = Parse<PlayerProfileEnvelope>(*response);
  fresh = received && ValidPlayerProfile(*received, cloud.session.Id());
  if (fresh) {
    AcceptProfile(std::move(*received));
  } else {
    Report(profile ? "Нет связи · показана последняя синхронизация"
                   : "Не удалось обновить результаты. Повтори подключение.");
  }
}

void PlayerResults::AcceptProfile(PlayerProfileEnvelope received) {
  // A page still on its way would continue or replace the list that is being set here, so its
  // routine is told to drop it.
  historyBusy.Reset();
  history = received.history.value_or(PlayerHistoryPage{});
  history->mode = AllHistoryModes;
  // The normalized page goes back into the profile, so that a later reset from that profile
  // restores a history with its mode set.
  received.history = history;
  profile = std::move(received);
  cloud.profile.PersistProfile();
  Report(Confirmed);
}

void PlayerResults::LoadPlayerHistory(const std::string& requestedMode, bool more) {
  const std::string mode = NormalizeHistoryMode(requestedMode);
  // A cursor is valid only for the mode it came from. Asking for more in another mode, or after
  // the last page, leaves it empty and sends nothing.
  const std::string cursor = more && history && history->mode == mode ? history->nextCursor : "";
  if (CanLoad() && !historyBusy && (!more || !cursor.empty())) {
    cloud.Start(FetchHistory(mode, cursor));
  }
}

Routine PlayerResults::FetchHistory(std::string mode, std::string cursor) {
  const SessionGuard guard(cloud);
  auto hold = historyBusy.Raise();
  cloud.client.PlayerProfileChanged();
  const auto response = co_await guard.Get(HistoryPath(mode, cursor));
  // Superseded must be asked before Release, because a released hold always answers false.
  if (!response || hold.Superseded() || cloud.session.EndIfUnauthorized(*response)) {
    co_return;
  }
  hold.Release();
  auto page = Parse<PlayerHistoryPage>(*response);
  if (!page || page->mode != mode || !ValidHistoryPage(*page)) {
    Report("Не удалось обновить историю. Повтори подключение.");
    co_return;
  }
  // Only a continuation is joined to the items already shown; a request without a cursor replaces
  // the list. The mode is compared again because the history may have changed during the wait.
  if (!cursor.empty() && history && history->mode == mode) {
    page->items = JoinHistory(std::move(history->items), page->items);
  }
  history = std::move(page);
  Report(fresh ? Confirmed : "История обновлена · статистику можно обновить отдельно");
}

void PlayerResults::Report(const char* text) {
  status = text;
  cloud.client.PlayerProfileChanged();
}

void PlayerResults::ResetPlayerProfileContext(std::optional<PlayerProfileEnvelope> cached) {
  fresh = false;
  profileBusy.Reset();
  historyBusy.Reset();
  // The cached profile is checked against the current session's id, so the session must already be
  // the new one when this runs. A profile of another account is discarded, and its history with
  // it.
  profile = cached && ValidPlayerProfile(*cached, cloud.session.Id()) ? std::move(cached) : std::nullopt;
  history = profile ? profile->history : std::nullopt;
  status = profile ? "Последняя синхронизация · данные пока не обновлены" : NoResultsYet;
}

}  // namespace Vusk::Networking
