/*
 * Runs one update request at a time and turns its outcome into a status line, a toast or an offer
 * sheet. UpdateStoreUpdates drives it each frame: it times out an overdue request, starts an
 * automatic one when the home screen is quiet, and offers a build that was found earlier. A manual
 * check from the settings shares the same request and differs in how its result is shown. The
 * epoch ties each reply to its request, so a reply that comes after a time-out or after shutdown
 * changes nothing.
 */
#include "app/store/store_update_check.hpp"

#include <algorithm>

#include "app/game_version.hpp"
#include "app/screen_kit.hpp"
#include "core/policies/store_update_policy.hpp"

namespace Vusk::UI {
namespace {

using Core::StoreUpdatePolicy;

constexpr double FirstCheckDelaySeconds = 2;
constexpr double TimeoutSeconds = 12;
constexpr const char* SettingsKind = "settings";

}  // namespace

void StoreUpdateCheck::InitializeStoreUpdates(std::unique_ptr<StoreUpdateService> updateService) {
  service = std::move(updateService);
  nextStoreUpdateCheck = host.RealTime() + FirstCheckDelaySeconds;
}

void StoreUpdateCheck::UpdateStoreUpdates() {
  if (!Supported() || host.Paused()) {
    return;
  }
  const double now = host.RealTime();
  if (storeUpdateChecking && now >= storeUpdateCheckDeadline) {
    // Advanced first, so that the real reply, should it still come, no longer matches its request.
    ++storeUpdateEpoch;
    CompleteStoreUpdateFailure();
  }
  if (!storeUpdateChecking && now >= nextStoreUpdateCheck && HomeIsQuiet() && !sheets.IsOpen()) {
    CheckStoreUpdates(false);
  }
  if (StoreUpdatePolicy::CanPrompt(host.Paused(), app.gameVisible, sheets.IsOpen(), app.BoardBusy(), RoomIsLive(),
                                   storeUpdateAvailableCode, storeUpdateDismissedCode)) {
    OpenStoreUpdateOffer();
  }
}

void StoreUpdateCheck::SetStoreUpdatesPaused(bool paused) {
  // A repeated pause must not overwrite the moment at which the first one began.
  if (paused == storeUpdatesPaused) {
    return;
  }
  storeUpdatesPaused = paused;
  if (paused) {
    storeUpdatePausedAt = host.RealTime();
  } else if (storeUpdateChecking) {
    // With a deadline at 112, a pause at 105 and a return at 135, the deadline moves to 142 and
    // the request keeps its remaining 7 seconds.
    storeUpdateCheckDeadline += std::max(0.0, host.RealTime() - storeUpdatePausedAt);
  }
}

void StoreUpdateCheck::DestroyStoreUpdates() {
  service.reset();
  ++storeUpdateEpoch;
}

void StoreUpdateCheck::CheckStoreUpdates(bool manual) {
  if (host.Paused()) {
    return;
  }
  if (storeUpdateChecking) {
    // A manual check joins the request under way and marks it as manual; an automatic one never
    // takes that mark away.
    storeUpdateManual = storeUpdateManual || manual;
  } else if (Supported()) {
    storeUpdateManual = manual;
    SendRequest();
  } else if (manual) {
    SetStoreUpdateStatus("Для проверки открой RuStore на Android.");
  }
}

void StoreUpdateCheck::BuildStoreUpdateSettings(const Ref<Node>& content) {
  const auto check = [this] { CheckStoreUpdates(true); };
  const Ref<Node> button = ui.TextButton(content, "Проверить обновления", check, palette.textColor, palette.boardColor);
  button->SetName("CheckStoreUpdates");
  storeUpdateSettingsStatus = ui.Label(content, storeUpdateStatus, 13, palette.muted);
}

bool StoreUpdateCheck::Supported() const {
  return service && host.build.versionCode > 0;
}

bool StoreUpdateCheck::RoomIsLive() const {
  using Networking::RoomStatus::Finished;
  // Either status being finished is enough for the room to stop holding back checks and offers.
  return app.room && app.room->status != Finished && app.room->matchStatus != Finished;
}

bool StoreUpdateCheck::HomeIsQuiet() const {
  return !host.Paused() && !app.gameVisible && !app.BoardBusy() && !RoomIsLive();
}

void StoreUpdateCheck::SendRequest() {
  // The flag, the deadline and the epoch are set before the service is called, so a reply given
  // during the call finds them ready.
  storeUpdateChecking = true;
  storeUpdateCheckDeadline = host.RealTime() + TimeoutSeconds;
  // Counted from the sending and not from the answer, so a failed check also waits the full
  // interval of 6 hours, and a manual check puts off the next automatic one.
  nextStoreUpdateCheck = host.RealTime() + StoreUpdateCheckInterval;
  SetStoreUpdateStatus("Проверяем RuStore…");

  const int request = ++storeUpdateEpoch;
  const auto failed = [this, request] {
    if (request == storeUpdateEpoch) {
      CompleteStoreUpdateFailure();
    }
  };
  const auto succeeded = [this, request](StoreUpdateInfo info) {
    if (request == storeUpdateEpoch) {
      ReceiveStoreUpdateInfo(info);
    }
  };
  try {
    // A service that throws is treated like one that reports failure, so the checking flag does
    // not stay set.
    service->RequestUpdateInfo(failed, succeeded);
  } catch (const std::exception&) {
    failed();
  }
}

void StoreUpdateCheck::ReceiveStoreUpdateInfo(const StoreUpdateInfo& info) {
  // Read and cleared in one step, so the mark does not carry over to the next automatic check.
  const bool manual = std::exchange(storeUpdateManual, false);
  const bool newer =
      StoreUpdatePolicy::HasNewerVersion(host.build.versionCode, info.availableVersionCode, info.availability);
  storeUpdateChecking = false;
  storeUpdateAvailableCode = newer ? info.availableVersionCode : 0;
  SetStoreUpdateStatus(newer ? "В RuStore доступна новая версия." : "В RuStore нет более новой версии.");
  // The player asked, so storeUpdateDismissedCode is not consulted here. If they have closed the
  // settings meanwhile, the offer is left to UpdateStoreUpdates.
  if (manual && newer && HomeIsQuiet() && sheets.IsOpen(SettingsKind)) {
    OpenStoreUpdateOffer();
  }
}

void StoreUpdateCheck::CompleteStoreUpdateFailure() {
  const bool manual = std::exchange(storeUpdateManual, false);
  storeUpdateChecking = false;
  storeUpdateAvailableCode = 0;
  SetStoreUpdateStatus("Не удалось проверить. Убедись, что RuStore обновлён и ты вошёл в него.");
  // With the settings open, the status line already shows the failure; the toast is for a player
  // who has closed them.
  if (manual && !sheets.IsOpen(SettingsKind)) {
    Toast("RuStore не ответил. Проверку можно повторить в настройках.");
  }
}

void StoreUpdateCheck::SetStoreUpdateStatus(std::string status) {
  // Kept even without a label on screen, because BuildStoreUpdateSettings starts its label from
  // this text.
  storeUpdateStatus = std::move(status);
  if (storeUpdateSettingsStatus) {
    storeUpdateSettingsStatus->SetText(storeUpdateStatus);
  }
}

void StoreUpdateCheck::OpenStoreUpdateOffer() {
  // The code 0, for no newer build, is stopped here too, since a supported installation has a
  // version code above 0.
  if (host.build.versionCode >= storeUpdateAvailableCode || host.Paused()) {
    return;
  }
  // Noted on opening, so closing the sheet in any way counts as having seen this version. The note
  // lives in this object and is gone at the next start.
  storeUpdateDismissedCode = storeUpdateAvailableCode;
  const auto close = [this] { sheets.CloseOverlay(); };
  const auto update = [this] {
    sheets.CloseOverlay();
    OpenStoreAppPage();
  };
  const Ref<Node> content = sheets.Open("store-update", "ЕЩЁ ОДИН ХОРОШИЙ ХОД", "Доступно обновление");
  ui.Label(content, "В RuStore есть новая версия ВУСК. Обновление сохранит твой прогресс и приобретённые образы.", 15,
           palette.textColor);
  ui.Label(content,
           fmt::format("Сейчас установлена {}. Загрузка и установка выполняются в RuStore после твоего подтверждения.",
                       GameVersion()),
           13, palette.muted);
  const Ref<Node> accept = ui.TextButton(content, "Обновить в RuStore", update, palette.surface, palette.accent);
  accept->SetName("OpenRuStoreUpdate");
  const Ref<Node> later = ui.TextButton(content, "Позже", close, palette.textColor, palette.boardColor);
  later->SetName("StoreUpdateLater");
  sheets.FitOverlay();
}

void StoreUpdateCheck::OpenStoreAppPage() {
  app.progress.Save();  // The store may replace the running game.
  // The store's page on the web is the way out when the device cannot open the deep link.
  if (!host.device.OpenUrl(StoreUpdatePolicy::StoreDeepLink)) {
    host.device.OpenUrl(StoreUpdatePolicy::StoreUrl);
  }
}

}  // namespace Vusk::UI
