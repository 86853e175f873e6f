/*
 * Deletes the signed-in account after asking for its password, and shows a closing sheet once the
 * client reports success. Open builds the controls and then sets their state from the account
 * client, which knows whether a request is absent, in flight, or sent with no known outcome.
 * Submit hands the password to that client, and OnAnswer either opens the closing sheet or updates
 * the form for another try. The control references belong to the sheet built last, so
 * UpdateAccountDeletionForm first checks that this kind of sheet is open.
 */
#include "player/account/deletion_sheet.hpp"

#include "account/account_client.hpp"
#include "app/screen_kit.hpp"
#include "app/shell/navigator.hpp"
#include "player/account/account_sheet.hpp"
#include "player/account/password_input.hpp"
#include "player/account/privacy_link.hpp"
#include "ui/text/name_line.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {
namespace {

constexpr Color DangerFill = Hex("ad4955");

}  // namespace

void DeletionSheet::Open() {
  // The later steps rely on this check: BuildWarnings dereferences the account for its username
  // without a test of its own.
  if (!app.HasAccount()) {
    app.AccountScreen().OpenAccount();
    return;
  }
  const Ref<Node> content = sheets.Open(Kind, "ПОДТВЕРЖДЕНИЕ ПАРОЛЕМ", "Удалить аккаунт?");
  BuildWarnings(content);
  ui.Label(content, "Текущий пароль", 14, palette.muted, 24);
  deletionPasswordInput = PasswordInput(ui, content, "AccountDeletionPassword", "Пароль аккаунта");
  deletionStatusText = ui.Label(content, "", 13, palette.muted);
  deletionStatusText->GetNode().SetName("AccountDeletionStatus");
  BuildButtons(content);
  BuildPrivacyLink(ui, host, content);
  // The submit button has no caption until this call. UpdateAccountDeletionForm can't be left to
  // supply it, because it skips OfferRetry while a deletion is in flight, and a sheet opened at
  // that moment would show a blank button.
  OfferRetry(app.Account().HasPendingDeletion());
  UpdateAccountDeletionForm();
}

void DeletionSheet::UpdateAccountDeletionForm() {
  if (!sheets.IsOpen(Kind)) {
    return;
  }
  const Networking::AccountClient& account = app.Account();
  const bool available = app.HasAccount() && !account.DeletionInFlight();
  const bool pending = account.HasPendingDeletion();
  deletionStatusText->SetText(NeutralServerText(account.Status()));
  deletionPasswordInput->SetInteractable(available);
  // A pending request may be repeated even while the client is busy with something else, but a
  // first one waits until it is idle. With Busy true, the button is locked when pending is false
  // and open when it is true, provided that no deletion is in flight.
  deletionSubmitButton->SetInteractable(available && (pending || !account.Busy()));
  // With nothing pending this button just leaves the sheet, so the client's consent matters only
  // for a request already made.
  deletionCancelButton->SetInteractable(available && (!pending || account.CanCancelDeletion()));
  // A request is pending from the moment it is sent, but only one that has failed needs repeating.
  if (available) {
    OfferRetry(pending);
  }
  sheets.FitOverlay();
}

void DeletionSheet::BuildWarnings(const Ref<Node>& content) {
  FitNameLine(*ui.Label(content, "", 16, palette.accent, 26),
              {.before = "@", .name = app.Account().Account()->username}, 11, sheets.ContentWidth());
  ui.Label(content,
           "Это необратимо. Облачные решения, медали, звёзды, кошелёк и сессии аккаунта будут удалены. Завершённые "
           "матчи сохранят обезличенный результат.",
           15, palette.textColor);
  ui.Label(content,
           "Гостевой путь на этом устройстве останется. Локальная практика и кэш удаляемого аккаунта будут очищены. "
           "Активную рейтинговую партию сначала нужно завершить или покинуть.",
           13, palette.muted);
  retryNote = ui.Label(content,
                       "Повтор использует исходный запрос. Если сервер уже удалил аккаунт, получим квитанцию без "
                       "повторного ввода пароля; иначе потребуется текущий пароль.",
                       13, palette.accent);
}

void DeletionSheet::BuildButtons(const Ref<Node>& content) {
  deletionSubmitButton = ui.TextButton(content, "", [this] { Submit(); }, Color::White, DangerFill);
  deletionSubmitButton->GetNode().SetName("AccountDeletionSubmit");
  deletionCancelButton =
      ui.TextButton(content, "Сохранить аккаунт", [this] { KeepAccount(); }, palette.textColor, palette.boardColor);
  deletionCancelButton->GetNode().SetName("AccountDeletionCancel");
  // Shown only with a pending request, it leaves the sheet without touching that request, even
  // when the client allows no cancelling and the button above is locked.
  backButton = ui.TextButton(
      content, "Назад в профиль", [this] { app.AccountScreen().OpenAccount(); }, palette.muted, palette.surface);
}

// Needs the controls of both BuildWarnings and BuildButtons. After a first attempt that fails but
// stays pending, OnAnswer leads here and the caption turns from "Удалить навсегда" to "Повторить
// удаление".
void DeletionSheet::OfferRetry(bool pending) {
  retryNote->SetActive(pending);
  backButton->SetActive(pending);
  CaptionOf(deletionSubmitButton)->SetText(pending ? "Повторить удаление" : "Удалить навсегда");
}

void DeletionSheet::Submit() {
  const std::string password = deletionPasswordInput->Text();
  if (password.empty() && !app.Account().HasPendingDeletion()) {
    Toast("Введи текущий пароль аккаунта.");
    return;
  }
  // The text was copied above, so the field can be emptied before the request goes out. After a
  // failure the password has to be typed again.
  deletionPasswordInput->SetText("");
  app.Account().DeleteAccount(password, /*confirm=*/true, std::bind_front(&DeletionSheet::OnAnswer, this));
}

// The answer may come when the player has moved to another sheet. A failure then leaves that sheet
// alone and shows just the toast, while a success opens the closing sheet over whatever is there.
void DeletionSheet::OnAnswer(bool deleted, const std::string& message) {
  if (deleted) {
    ShowAccountDeleted(message);
  } else {
    UpdateAccountDeletionForm();
    Toast(message);
  }
}

void DeletionSheet::KeepAccount() {
  // The order matters: without a pending request the first test succeeds and nothing is cancelled.
  // With one, the player leaves only if the client agrees to withdraw it.
  if (!app.Account().HasPendingDeletion() || app.Account().CancelPendingDeletion()) {
    app.AccountScreen().OpenAccount();
  } else {
    Toast("Запрос уже отправлен. Сначала получим подтверждение его результата.");
  }
}

void DeletionSheet::ShowAccountDeleted(const std::string& message) {
  const Ref<Node> content = sheets.Open("account-deleted", "ГОСТЕВОЙ ПУТЬ СОХРАНЁН", "Аккаунт удалён");
  ui.Label(content, message, 15, palette.textColor);
  ui.Label(content,
           "Ты можешь продолжить локальную игру или создать новый аккаунт. Удалённые облачные результаты "
           "восстановить нельзя.",
           13, palette.muted);
  ui.TextButton(content, "На главную", [this] { app.Navigation().ShowHome(); }, palette.surface, palette.textColor);
  sheets.FitOverlay();
}

}  // namespace Vusk::UI
