/*
 * Opens the account sheet with the page for a signed-in player or the form for everyone else, and
 * keeps it current. A change of account state also refreshes the wallet, the deletion form and the
 * rankings.
 */
#include "player/account/account_sheet.hpp"

#include "account/account_client.hpp"
#include "app/screen_kit.hpp"
#include "player/account/privacy_link.hpp"
#include "player/social/rankings_sheet.hpp"
#include "player/wallet/player_wallet.hpp"
#include "ui/text/name_line.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {

void AccountSheet::OpenAccount() {
  // Comes before the sheet is opened again, while the earlier form still holds what was typed.
  form.RememberTyped();
  const Networking::AccountIdentity* identity = app.HasAccount() ? app.Account().Account() : nullptr;
  const Ref<Node> content = identity ? sheets.Open(Kind, "ПРОФИЛЬ И ОБЛАКО", NameLine{.name = identity->name})
                                     : sheets.Open(Kind, "ПРОФИЛЬ И ОБЛАКО", "Твои результаты с тобой");
  accountStatusText = ui.Label(content, NeutralServerText(app.Account().Status()), 14, palette.muted);
  if (identity) {
    page.Build(content, *identity);
  } else {
    form.Build(content);
  }
  BuildPrivacyLink(ui, host, content);
  sheets.FitOverlay();
}

void AccountSheet::OnAccountStateChanged() {
  app.Wallet().RefreshEconomyUi();
  deletion.UpdateAccountDeletionForm();
  // The signed-out form is updated in place so that its input fields survive; otherwise the sheet
  // is rebuilt.
  if (form.IsShown() && !app.HasAccount()) {
    RefreshForm();
  } else {
    sheets.Rebuild(Kind, [this] { OpenAccount(); });
  }
  sheets.Rebuild(RankingsSheet::Kind, [this] { app.Rankings().BuildRankings(); });
}

void AccountSheet::RefreshForm() {
  const std::string status = NeutralServerText(app.Account().Status());
  // Compared before the label is overwritten. Only a new status scrolls to the top.
  const bool news = accountStatusText->Text() != status;
  accountStatusText->SetText(status);
  form.FollowClient();
  sheets.FitOverlay();
  // On a short screen the submit button lies a scroll away from the line that says why it was refused.
  if (news) {
    sheets.Scroll()->SetNormalizedPosition(1);
  }
}

}  // namespace Vusk::UI
