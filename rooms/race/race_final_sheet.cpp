// The sheet that ends a race: both results, and what the race did to the rating and the stake.
#include "account/account_client.hpp"
#include "app/game/moves_label.hpp"
#include "app/screen_kit.hpp"
#include "app/shell/navigator.hpp"
#include "player/rewards/reward_receipts.hpp"
#include "rooms/race/race_hud.hpp"
#include "rooms/race/race_style.hpp"

namespace Vusk::UI {
namespace {

std::string ResultLine(int moves, std::int64_t time) {
  return fmt::format("{} · {}", MovesLabel(moves), RaceTime(time));
}

}  // namespace

// Serves both kinds of race. Moves, times and the note come from the caller, while the rating and
// the stake are read from app.room, so an online room must still be there when the sheet is built.
void RaceHud::ShowRaceFinal(const std::string& title, int ownMoves, std::int64_t ownTime, int otherMoves,
                            std::int64_t otherTime, const std::string& note, Action again) {
  const bool practice = app.IsPracticeRace();
  const Ref<Node> content = sheets.Open("race-final", "ГОНОЧНЫЙ ИТОГ", title);
  ui.EconomyIcon(Height(ui.Rect(content, "RaceFinishArt"), 76), "RaceRatingAward", "Art/RaceRating-v022", 68);

  const Ref<Node> own = ui.Panel(content, "RaceOwnResult", palette.goalSoft, 14, 14, 5);
  ui.Label(own, "ТВОЙ РЕЗУЛЬТАТ", 11, palette.goalColor);
  ui.Label(own, ResultLine(ownMoves, ownTime), 23, palette.textColor)->SetBold();

  const Ref<Node> other = ui.Panel(content, "RaceOtherResult", palette.boardColor, 14, 14, 5);
  ui.Label(other, practice ? "БОТ" : "СОПЕРНИК", 11, palette.muted);
  ui.Label(other, ResultLine(otherMoves, otherTime), 20, palette.textColor);

  ui.Label(content, note, 14, palette.muted);
  // A practice race has neither rating nor stake. This check also protects the two builders below,
  // which read app.room without testing it.
  if (!practice && app.room) {
    BuildRatingChange(content);
    BuildStakeResult(content);
  }
  ui.TextButton(content, practice ? "Новая гонка" : "К комнатам", std::move(again), palette.surface, palette.accent);
  ui.TextButton(content, "На главную", [this] { LeaveForHome(); }, palette.textColor, palette.boardColor);
  sheets.FitOverlay();
}

// Adds nothing when there is no account, the room is unranked, the rating result has not arrived,
// or the result does not list this account.
void RaceHud::BuildRatingChange(const Ref<Node>& content) const {
  using Networking::RoomRatingChange;
  const Networking::AccountIdentity* account = app.Account().Account();
  if (!account || !app.room->ranked || !app.room->ratingResult) {
    return;
  }
  // The player is found by account id and not by seat, as the rating result has its own list of
  // players.
  if (const auto* change = FindBy(app.room->ratingResult->players, &RoomRatingChange::accountId, account->id)) {
    // Only a gain needs a sign added, since a negative number prints its own minus. A delta of 16
    // that leads to 1216 reads "1216 Elo · +16", and a delta of -16 reads "-16".
    const char* sign = change->delta > 0 ? "+" : "";
    ui.Label(content, fmt::format("Рейтинг гонок: {} Elo · {}{}", change->after, sign, change->delta), 16,
             palette.goalColor);
  }
}

// Needs app.room. A room without a stake, or with one that is not paid, shows nothing; otherwise
// the coins received decide between the prize and the line about the entry fee.
void RaceHud::BuildStakeResult(const Ref<Node>& content) const {
  const std::optional<Networking::RoomStake>& stake = app.room->stake;
  if (!stake || !stake->paid) {
    return;
  }
  if (stake->receivedCoins > 0) {
    app.Receipts().BuildPrizeResources(content, stake->receivedCoins, 0);
  } else {
    // The 20 is part of the text and is not taken from the stake, so it has to be kept in step
    // with the fee by hand.
    ui.Label(content, "Взнос: 20 монет. Приз в этой гонке получает соперник.", 14, palette.muted);
  }
}

// An online race gives up its room and returns to solo mode before the home screen is shown, so
// that home already finds the new state. After a practice race there is no room to drop, and the
// mode is left as it is.
void RaceHud::LeaveForHome() {
  if (!app.IsPracticeRace()) {
    app.DropRoom();
    app.mode = PlayMode::Solo;
  }
  app.Navigation().ShowHome();
}

}  // namespace Vusk::UI
