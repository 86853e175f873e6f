/*
 * Moves a guest's solutions into the signed-in account, one request per solution. The remaining
 * entries, the current request id and the running totals form one stored command. Each pass sends
 * the first entry, rewrites the command without it and goes on until none is left or a status
 * tells it to stop. An interrupted pass leaves the command in place, and upkeep starts a new pass
 * when the shared retry timer is due.
 */
#include "account/runs/guest_importer.hpp"

#include <utility>

#include <fmt/format.h>

#include "account/cloud.hpp"
#include "platform/host/waits.hpp"

namespace Vusk::Networking {
namespace {

constexpr OwnedFileKind ImportFile{.extension = ".guest-import.json",
                                   .readWarning = "VUSK pending guest import could not be read.",
                                   .saveWarning = "VUSK pending guest import could not be saved."};

}  // namespace

GuestImporter::GuestImporter(Cloud& features) : cloud(features), command(features.host, ImportFile) {}

void GuestImporter::ImportGuest(const std::vector<Core::GuestReplay>& entries) {
  if (!cloud.Available()) {
    return cloud.SetStatus("Для переноса решений подключи аккаунт.");
  }
  if (!command) {
    // Entries that would not improve the verified progress are dropped before anything is stored,
    // so an empty list ends the import at once.
    std::vector<Core::GuestReplay> selected = SelectForImport(entries, cloud.profile.Progression()->client);
    if (selected.empty()) {
      cloud.SetStatus("Нет новых журналов для переноса. Старый путь сохранён как локальная практика.");
      return cloud.client.GuestImportCompleted({});
    }
    // The command is stored before the first request; if that fails, nothing is sent.
    if (!command.Put({cloud.session.Id(), cloud.host.random.NewId(), std::move(selected)})) {
      return cloud.SetStatus("Не удалось сохранить запрос переноса. Решения остались в гостевом архиве.");
    }
  }
  cloud.Start(ProcessGuestImport());
}

void GuestImporter::Upkeep() {
  if (command && cloud.Available() && !cloud.workerBusy && cloud.retryAt.Due()) {
    cloud.Start(ProcessGuestImport());
  }
}

void GuestImporter::ReadImport() {
  command.Restore(cloud.session.Id(), ValidImportCommand);
}

Routine GuestImporter::ProcessGuestImport() {
  const SessionGuard guard(cloud);
  auto hold = cloud.importBusy.Raise();
  // Waits for the queue worker, purchases and sign-in to end, as the replies here also replace the
  // wallet and the progression.
  co_await guard.When([this] { return !cloud.workerBusy && !cloud.economyBusy && !cloud.authBusy; });
  const char* interruption = nullptr;
  // A null from the sending step means either progress or an ended session; testing the guard
  // first tells them apart before the command is read again.
  while (!guard.Expired() && interruption == nullptr && !command->entries.empty()) {
    interruption = co_await SendFirstEntry(guard);
  }
  hold.Release();
  // Set after every pass, so that a failing import is not started again on the next upkeep.
  cloud.retryAt.Postpone(QueueWorker::RetrySeconds);
  if (guard.Expired()) {
    co_return;
  }
  if (interruption != nullptr) {
    cloud.SetStatus(interruption);
  } else {
    Finish();
  }
}

RoutineOf<const char*> GuestImporter::SendFirstEntry(const SessionGuard& guard) {
  // Makes sure the request id is on disk before it is used, otherwise a restart could send the
  // same entry under another id.
  if (!command.Rewrite()) {
    co_return "Не удалось сохранить запрос переноса. Повторим после восстановления хранилища.";
  }
  const ImportBody body{command->requestId, {command->entries.front()}};
  const auto response = co_await guard.Post("/api/progress/import", body);
  if (!response || cloud.session.EndIfUnauthorized(*response, "Сессия истекла. Войди, чтобы продолжить перенос.")) {
    co_return nullptr;
  }
  // A refused entry is counted and skipped, so that it does not hold up the ones behind it.
  if (response->Refused()) {
    co_return AdvanceImport({.rejected = 1})
        ? nullptr
        : "Не удалось сохранить результат переноса. Безопасно повторим этот запрос.";
  }
  const auto reply = Parse<ImportEnvelope>(*response);
  // An unreadable reply leaves both entry and id as they were, so the next pass repeats the same
  // request.
  if (!reply || !ValidImportReceipt(*reply, body.requestId) || !CarriesVerifiedProgress(response->json)) {
    co_return response->success ? "Не удалось прочитать подтверждение переноса. Повторим запрос."
                                : "Перенос ждёт подключения. Запрос можно безопасно повторить.";
  }
  // The wallet and progression are taken over before the command advances. If that write fails,
  // the repeat carries the same id.
  cloud.wallet.AcceptEconomy(reply->economy);
  cloud.profile.AcceptProgression(*reply->progression, "Проверяем гостевые решения…");
  const GuestImportSummary& receipt = *reply->import_;
  if (!AdvanceImport({receipt.accepted, receipt.firstClears, receipt.coins})) {
    co_return "Решение подтверждено. Не удалось сохранить квитанцию; повтор запроса безопасен.";
  }
  // Gives the game a frame between entries, so a long import does not run in one go.
  co_await NextFrame();
  co_return nullptr;
}

bool GuestImporter::AdvanceImport(const GuestImportSummary& outcome) {
  // Works on a copy, so the totals, the shorter list and the new id are handed over in a single
  // write. With 3 entries and one accepted, the next command has 2 entries and 1 more in its
  // accepted total. The list must not be empty.
  ImportCommand next = *command;
  next.summary.accepted += outcome.accepted;
  next.summary.firstClears += outcome.firstClears;
  next.summary.coins += outcome.coins;
  next.summary.rejected += outcome.rejected;
  next.entries.erase(next.entries.begin());
  next.requestId = cloud.host.random.NewId();
  return command.Put(std::move(next));
}

void GuestImporter::Finish() {
  // Copied first, because the totals are still needed after the command is closed. If closing
  // fails, a later pass finds no entries, skips the loop and comes back here.
  const GuestImportSummary summary = command->summary;
  if (!command.Close()) {
    return cloud.SetStatus("Перенос подтверждён. Завершим сохранение квитанции после восстановления хранилища.");
  }
  cloud.SetStatus(fmt::format("Перенесено решений: {}. Неподтверждённые отметки сохранены в локальной практике.",
                              summary.accepted));
  cloud.client.GuestImportCompleted(summary);
}

}  // namespace Vusk::Networking
