/*
 * Deletes the account through a command that is saved before the request goes out, so that a lost
 * reply can be followed by a repeat with the same request id. DeleteAccount checks for obstacles,
 * stores the command and starts Send, which ends in Finish when the receipt matches and in Fail
 * otherwise. Fail decides whether the command is closed or kept, depending on the error and on
 * whether an earlier attempt went unanswered. The command's needsPassword flag carries that
 * distinction from one attempt to the next.
 */
#include "account/session/account_deletion.hpp"

#include <utility>

#include "account/cloud.hpp"
#include "account/storage/account_file.hpp"
#include "account/wire/api_error.hpp"
#include "account/wire/command_id.hpp"
#include "account/wire/deletion.hpp"
#include "base/lists.hpp"

namespace Vusk::Networking {
namespace {

constexpr OwnedFileKind DeletionFile{.extension = ".delete-account.json",
                                     .readWarning = "VUSK account deletion command could not be restored.",
                                     .saveWarning = "VUSK account deletion command could not be saved.",
                                     .backup = Backup::KeepCopy,
                                     .usedInIsolation = true};

// A successful reply is not enough: the receipt has to name this very request and carry a positive
// time of deletion. Anything less is handled as a failure.
bool Confirms(const Response& response, const DeletionCommand& command) {
  const auto receipt = Parse<DeletionReceipt>(response);
  return receipt && receipt->deleted && receipt->requestId == command.requestId && receipt->deletedAt > 0;
}

}  // namespace

AccountDeletion::AccountDeletion(Cloud& features) : cloud(features), command(features.host, DeletionFile) {}

// A command that belongs to a different account does not count as pending.
bool AccountDeletion::Pending() const {
  return command && cloud.session.Is(command->owner);
}

bool AccountDeletion::CanCancel() const {
  // Without needsPassword the earlier request may still be carried out, so it cannot be cancelled
  // on this device.
  return Pending() && command->needsPassword && !cloud.deleteBusy;
}

void AccountDeletion::DeleteAccount(const std::string& password, bool confirm, Completion complete) {
  if (const char* obstacle = Obstacle(password, confirm)) {
    return Tell(complete, false, obstacle);
  }
  const bool resuming = Pending();
  // The session is stored before a new request, since repeating it after a restart takes both the
  // token and the command. A resumed request skips this step.
  if (!resuming && !cloud.session.Seal()) {
    return Tell(complete, false,
                "Не удалось безопасно сохранить сессию для восстановления запроса. Аккаунт не удалён.");
  }
  // Has to be read before Put replaces the command. A resumed command with needsPassword unset
  // gives true; a new command, or one whose password was refused, gives false.
  const bool wasUncertain = resuming && !command->needsPassword;
  // Resuming keeps the old request id, so the repeat and its receipt still concern the same
  // deletion.
  if (!command.Put({cloud.session.Id(), resuming ? command->requestId : "delete-" + cloud.host.random.NewId()})) {
    return Tell(complete, false, "Не удалось сохранить запрос. Аккаунт не удалён; освободи место и повтори.");
  }
  // Expires the guards of routines already under way. Send makes its own guard afterwards and is
  // not affected.
  cloud.session.AdvanceEpoch();
  cloud.leaderboards.Forget();
  cloud.Start(Deliver(Send(*command, password, wasUncertain), std::move(complete)));
}

const char* AccountDeletion::Obstacle(const std::string& password, bool confirm) const {
  if (!confirm) {
    return "Подтверди удаление аккаунта.";
  }
  if (!cloud.session.SignedIn() || cloud.CommandInFlight() || cloud.reward.command) {
    return "Дождись завершения текущего запроса.";
  }
  // An empty password is let through just for a pending deletion; one that has been typed must
  // pass the usual check even then.
  const bool passwordWaived = Pending() && password.empty();
  return passwordWaived || PasswordAccepted(AuthKind::Login, password) ? nullptr : "Введи текущий пароль аккаунта.";
}

// Takes the command and the password by value, because the routine outlives the call that started
// it and the stored command may be closed meanwhile.
Answering<bool> AccountDeletion::Send(DeletionCommand sent, std::string password, bool wasUncertain) {
  const SessionGuard guard(cloud);
  auto hold = cloud.deleteBusy.Raise();
  cloud.SetStatus("Удаляем аккаунт…");
  // The deletion waits for the queue worker to finish, with deleteBusy already raised.
  co_await guard.WhenWorkerIdle();
  const auto response =
      co_await guard.Post("/api/account/delete", DeletionBody{sent.requestId, std::move(password), true});
  hold.Release();
  if (!response) {
    co_return std::nullopt;
  }
  if (Confirms(*response, sent)) {
    co_return Finish(sent.owner);
  }
  Fail(*response, wasUncertain);
  // Fail puts its explanation into cloud.status, which becomes the text of the verdict.
  co_return Verdict{false, cloud.status};
}

Verdict AccountDeletion::Finish(const std::string& owner) {
  // The files go last: signing out writes some of them once more.
  cloud.session.ClearSession("Аккаунт удалён. Гостевой путь на устройстве сохранён.");
  cloud.SetStatus(ClearDeletedAccountFiles(cloud.host, owner)
                      ? "Аккаунт удалён. Гостевой путь сохранён."
                      : "Аккаунт удалён. Часть локального кэша не удалось очистить.");
  return {true, cloud.status};
}

void AccountDeletion::Fail(const Response& response, bool wasUncertain) {
  const std::string error = FromJson<ApiError>(response.json).value_or(ApiError{}).error;
  const bool wrongPassword = IsOneOf(error, {DeletionError::PasswordIncorrect, DeletionError::PasswordInvalid});
  const bool declined =
      IsOneOf(error, {DeletionError::Confirmation, DeletionError::RequestInvalid, DeletionError::MatchActive});
  // After an unanswered attempt a wrong password proves nothing about the first request, so the
  // command is kept. For example, a first try that got no reply and a second with a mistyped
  // password leave the same request id for a third.
  if (wrongPassword && wasUncertain) {
    cloud.SetStatus(
        "Квитанция пока не получена. Исходный запрос ещё может завершиться; "
        "введи текущий пароль и повтори тот же запрос.");
  } else if (wrongPassword) {
    cloud.SetStatus(ClearRejectedDeletion()
                        ? "Пароль не подошёл. Аккаунт сохранён; введи текущий пароль."
                        : "Аккаунт сохранён. Не удалось очистить отклонённый запрос; повтори или отмени удаление.");
  } else if (declined && wasUncertain) {
    cloud.SetStatus(response.message + " Исходное удаление не подтверждено; повтори сохранённый запрос.");
  } else if (declined) {
    ClearRejectedDeletion();
    cloud.SetStatus(response.message);
  } else if (response.Unauthorized() && error == DeletionError::AccountRequired) {
    // Closed before ClearSession, which makes this class forget the command it holds.
    command.Close();
    cloud.session.ClearSession("Сессия недействительна. Войди снова; удаление не подтверждено.");
  } else {
    // Reached with any other error, including a reply without a readable one. The outcome is
    // unknown, so the command stays.
    cloud.SetStatus("Нет подтверждения удаления. Повтори сохранённый запрос в профиле; пароль не сохранён.");
  }
}

bool AccountDeletion::ClearRejectedDeletion() {
  if (command.Close()) {
    return true;
  }
  // The command could not be closed and is still held. The flag records that the server refused
  // it, which allows Cancel and keeps the next attempt from being treated as uncertain.
  command->needsPassword = true;
  return false;
}

bool AccountDeletion::Cancel() {
  if (!CanCancel() || !command.Close()) {
    return false;
  }
  // Once the command is gone, the queue and the profile refresh are prompted straight away instead
  // of sitting out their delays.
  cloud.retryAt.Wake();
  cloud.authentication.RetryAtOnce();
  cloud.SetStatus("Удаление отменено. Аккаунт сохранён.");
  return true;
}

void AccountDeletion::ReadDeletionCommand(const std::string& owner) {
  command.Restore(owner, [](const DeletionCommand& stored) { return ValidCommandId(stored.requestId); });
}

void AccountDeletion::Forget() {
  command.Forget();
  cloud.deleteBusy.Reset();
}

}  // namespace Vusk::Networking
