/*
 * Draws the guest's form for signing in or registering and sends what was typed to the account
 * client. One flag, accountRegister, picks the fields, captions, password limit and request.
 * Changing a tab or the import choice redraws the sheet through AccountSheet, so RememberTyped has
 * to copy the login and the name out of the old fields before Build fills new ones from the
 * copies. FollowClient then locks or frees the fields and the submit button as the client becomes
 * busy or idle.
 */
#include "player/account/sign_in_form.hpp"

#include "account/account_client.hpp"
#include "account/session/session_store.hpp"
#include "account/wire/credentials.hpp"
#include "app/screen_kit.hpp"
#include "player/account/account_sheet.hpp"
#include "player/account/password_input.hpp"
#include "player/saves/save_switcher.hpp"

namespace Vusk::UI {
namespace {

constexpr int UsernameLimit = 24;
constexpr int NameLimit = 20;
/// Room for twelve characters of two UTF-16 units each.
constexpr int NewPasswordLimit = 24;

/// Where the key that seals the saved session is kept on this machine.
const char* SessionNote(KeyPlace place) {
  // DataFolder leaves the switch for the return below it, so a value that matches no case also
  // gets that note instead of running off the end of the function.
  switch (place) {
    case KeyPlace::Device:
      return "Пароль не хранится на устройстве. На Android сохранённая сессия защищена ключом устройства.";
    case KeyPlace::KeyRing:
      return "Пароль не хранится на устройстве. Сохранённая сессия защищена ключом из системной связки ключей.";
    case KeyPlace::DataFolder:
      break;
  }
  return "Пароль не хранится на устройстве. Сохранённая сессия защищена ключом из файла в папке данных игры, "
         "доступного только тебе.";
}

}  // namespace

void SignInForm::RememberTyped() {
  // With no form on screen there is nothing to keep, so the login starts blank and the name comes
  // from the saved progress. The default player name is turned into an empty one, which lets the
  // field show its placeholder.
  if (!IsShown()) {
    const std::string& savedName = app.progress.Data().name;
    typedUsername.clear();
    typedName = savedName == Core::DefaultPlayerName ? "" : savedName;
    return;
  }
  typedUsername = accountUsernameInput->Text();
  // Tests the field and not accountRegister, because a tab sets that flag before the redraw. Going
  // from sign-in to registration, the flag is already true while the old form has no name field.
  // Skipping it also keeps a name typed earlier through a visit to the sign-in tab.
  if (accountNameInput) {
    typedName = accountNameInput->Text();
  }
}

void SignInForm::Build(const Ref<Node>& content) {
  ui.Label(content,
           "Гостевой путь сохранится. Журналы новых решений можно перенести после проверки; старые отметки без "
           "журналов останутся доступной локальной практикой. Монеты и подсказки напрямую не переносятся.",
           14, palette.muted);
  BuildTabs(content);
  BuildFields(content);
  if (accountRegister) {
    BuildImportChoice(content);
  }
  accountSubmitButton = ui.TextButton(
      content, accountRegister ? "Создать аккаунт" : "Войти", [this] { Submit(); }, palette.surface, palette.textColor);
  ui.TextButton(
      content, "Повторить подключение", [this] { app.Account().Refresh(); }, palette.textColor, palette.boardColor);
  BuildNotes(content);
  // Comes last because it uses the submit button without a null test. It also makes a form built
  // while the client is busy start out locked.
  FollowClient();
}

void SignInForm::FollowClient() {
  const bool idle = !app.Account().Busy();
  for (const Ref<InputField>& field : {accountUsernameInput, accountNameInput, accountPasswordInput}) {
    // The name field is null on the sign-in tab.
    if (field) {
      field->SetInteractable(idle);
    }
  }
  accountSubmitButton->SetInteractable(idle);
}

void SignInForm::BuildTabs(const Ref<Node>& content) {
  const Ref<Node> tabs = ui.Row(content, "AccountTabs", 44, 6);
  for (const bool registration : {false, true}) {
    // The flag is changed first, since the redraw reads it to decide which form to build.
    const auto choose = [this, registration] {
      accountRegister = registration;
      app.AccountScreen().OpenAccount();
    };
    Flex(ui.OptionButton(tabs, registration ? "Создать" : "Войти", choose, registration == accountRegister));
  }
}

void SignInForm::BuildFields(const Ref<Node>& content) {
  ui.Label(content, "Логин · 3–24 символа: a–z, 0–9, _", 14, palette.muted);
  accountUsernameInput = ui.Input(content, typedUsername, "Логин", UsernameLimit);
  accountUsernameInput->GetNode().SetName("AccountUsername");
  if (accountRegister) {
    ui.Label(content, "Имя в игре", 14, palette.muted, 22);
    accountNameInput = ui.Input(content, typedName, "Например, Квелт", NameLimit);
    accountNameInput->GetNode().SetName("AccountName");
  }
  ui.Label(content, accountRegister ? "Пароль · от 6 до 12 символов" : "Пароль от твоего аккаунта", 14, palette.muted,
           22);
  accountPasswordInput =
      PasswordInput(ui, content, "AccountPassword", "Пароль", accountRegister ? NewPasswordLimit : PasswordLimit);
}

void SignInForm::BuildImportChoice(const Ref<Node>& content) {
  const auto flip = [this] {
    app.Saves().importOnRegister = !app.Saves().importOnRegister;
    // The caption is fixed when the button is built, so the sheet is redrawn to show the new
    // choice. The choice itself lives in Saves and outlasts the form.
    sheets.Rebuild(AccountSheet::Kind, [this] { app.AccountScreen().OpenAccount(); });
  };
  ui.TextButton(content, fmt::format("Перенос решений: {}", app.Saves().importOnRegister ? "включён ✓" : "выключен"),
                flip, palette.textColor, palette.goalSoft);
}

void SignInForm::BuildNotes(const Ref<Node>& content) {
  ui.Label(content, SessionNote(host.keyStore.PlaceOf(Networking::AccountSessionStore::Alias)), 13, palette.muted);
  if (accountRegister) {
    ui.Label(content, "Перед регистрацией ознакомься с политикой конфиденциальности.", 12, palette.muted);
  }
}

void SignInForm::Submit() {
  const std::string username = accountUsernameInput->Text();
  const std::string password = accountPasswordInput->Text();
  // Only registration checks the password here; a sign-in sends it as typed. A refused password
  // stays in the field to be corrected, because the return comes before the field is cleared.
  if (accountRegister && !Networking::PasswordAccepted(Networking::AuthKind::Register, password)) {
    Toast("Пароль должен содержать от 6 до 12 символов.");
    return;
  }
  accountPasswordInput->SetText("");
  // Written on both paths and before the request, so a sign-in also clears the mark left by an
  // earlier registration attempt.
  app.Saves().registeredWithGuest = accountRegister;
  if (accountRegister) {
    app.Account().Register(username, password, accountNameInput ? accountNameInput->Text() : app.progress.Data().name);
  } else {
    app.Account().Login(username, password);
  }
}

}  // namespace Vusk::UI
