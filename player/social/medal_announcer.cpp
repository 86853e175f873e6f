/*
 * Opens a sheet for the account's pending tournament medals and marks them as seen when the player
 * leaves it. Each update first drops a sheet that belongs to another account, then checks that
 * nothing else wants the player's attention. Both buttons and the dismissal end in
 * FinishTournamentMedalAnnouncement, which works from the owner and ids noted at opening.
 */
#include "player/social/medal_announcer.hpp"

#include "account/account_client.hpp"
#include "account/wire/room_rules.hpp"
#include "app/feedback/game_sounds.hpp"
#include "app/feedback/haptic_feedback.hpp"
#include "app/menus/collection_sheet.hpp"
#include "app/screen_kit.hpp"
#include "player/rewards/reward_receipts.hpp"
#include "player/social/new_medal_cards.hpp"
#include "rooms/client/room_client.hpp"

namespace Vusk::UI {

void MedalAnnouncer::UpdateTournamentMedalAnnouncements() {
  // Stands before the check for an account, so that signing out closes the sheet too.
  if (sheets.IsOpen(Kind) && tournamentMedalReceiptOwner != app.Account().AccountId()) {
    sheets.CloseOverlay();
  }
  if (!app.HasAccount() || !HomeIsQuiet()) {
    return;
  }
  const std::vector<Core::MedalProgress> medals = app.Account().PendingTournamentMedals();
  if (!medals.empty() && NothingIsPending()) {
    ShowTournamentMedalAnnouncement(medals);
  }
}

bool MedalAnnouncer::HomeIsQuiet() const {
  // The test for an open sheet also keeps the announcement from opening over itself. A room whose
  // game is final does not hold it back.
  return !host.Paused() && !app.gameVisible && !sheets.IsOpen() && (!app.room || IsFinalSnapshot(*app.room));
}

bool MedalAnnouncer::NothingIsPending() const {
  // One operation under way is enough to put the announcement off; the next update asks again.
  const Networking::AccountClient& account = app.Account();
  return !account.Busy() && !account.FeaturedBusy() && !account.PendingFeaturedCommand() &&
         !account.HasPendingEconomyOperation() && !account.HasPendingQuestClaim() && !app.Rooms().IsMatchmaking() &&
         !app.Rooms().HasPendingRankedEntry();
}

void MedalAnnouncer::ShowTournamentMedalAnnouncement(const std::vector<Core::MedalProgress>& medals) {
  // Owner and ids are noted now because a medal that arrives while the sheet is open has not been
  // shown, and must not be acknowledged with these.
  tournamentMedalReceiptOwner = app.Account().AccountId();
  tournamentMedalReceiptIds.clear();
  std::ranges::transform(medals, std::back_inserter(tournamentMedalReceiptIds), &Core::MedalProgress::id);

  const auto finish = [this] { FinishTournamentMedalAnnouncement(); };
  const auto look = [this] { FinishTournamentMedalAnnouncement([this] { app.Collections().OpenServerMedals(); }); };
  const Ref<Node> content = sheets.Open(
      Kind, "ТВОЯ КОЛЛЕКЦИЯ", medals.size() == 1 ? "Новая медаль!" : fmt::format("Новые медали · {}", medals.size()));
  ui.Label(content, "Твои достижения в Кубке маяков подтверждены. Медали уже в коллекции.", 14, palette.muted);
  BuildNewMedalCards(ui, content, medals);
  ui.TextButton(content, "Посмотреть медали", look, palette.textColor, palette.goalSoft);
  ui.TextButton(content, "Отлично", finish, palette.surface, palette.accent);
  sheets.OnDismiss(finish);
  sheets.FitOverlay();

  app.Sounds().PlaySound(true);
  app.Haptics().HapticPulse(18, 55);
  Start(app.Receipts().ReceiptAppear(sheets.Panel()));
}

void MedalAnnouncer::FinishTournamentMedalAnnouncement(const Action& next) {
  // The account changed under the sheet: it closes without an acknowledgement, and `next` is
  // dropped.
  if (tournamentMedalReceiptOwner != app.Account().AccountId()) {
    sheets.CloseOverlay();
    return;
  }
  // On failure the sheet is not closed here and the ids are kept, so the player can try again.
  if (!app.Account().AcknowledgeTournamentMedals(tournamentMedalReceiptOwner, tournamentMedalReceiptIds)) {
    Toast("Не удалось сохранить отметку. Освободи место и попробуй ещё раз.");
    return;
  }
  // Closed before `next` runs, or the close could hit the sheet that `next` opens.
  sheets.CloseOverlay();
  if (next) {
    next();
  }
}

}  // namespace Vusk::UI
