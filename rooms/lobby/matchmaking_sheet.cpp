/*
 * Shows the sheet from which a search for an opponent is started, followed and retried. Opening it
 * stores the kind of queue, builds the widgets and then sends the first status through the same
 * method that later updates use. The room client holds the state of the search; the captions and
 * the action of the start button are worked out from it anew each time. A pending cancellation
 * takes precedence over everything else, since no new search can start until it is settled.
 */
#include "rooms/lobby/matchmaking_sheet.hpp"

#include "app/screen_kit.hpp"
#include "player/account/account_sheet.hpp"
#include "rooms/client/room_client.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {
namespace {

namespace DuelType = Networking::DuelType;

constexpr const char* SheetKind = "matchmaking";
constexpr float StatusHeight = 70;

const char* TermsOf(const Networking::QueueKind& kind) {
  if (kind.Staked()) {
    return "Взнос каждого — 20 монет, приз победителю — 40. Спишем монеты, когда найдётся пара. До старта выход "
           "возвращает взнос; ничья также возвращает 20 монет.";
  }
  // The staked kind has returned above, so what remains is the free ranked duel or the free race.
  return kind.ranked ? "Классическая рейтинговая дуэль бесплатна. Elo рассчитывает сервер."
                     : "Участие бесплатно. Монеты и рейтинг в этой гонке не меняются. Завершённая партия с человеком "
                       "засчитывается в ежедневное задание.";
}

}  // namespace

void MatchmakingSheet::OpenQuickRace() {
  if (app.Rooms().IsMatchmaking() && IsOpen()) {
    return;  // Building the sheet anew would close it first, and so cancel its search.
  }
  // While a search or its cancellation is pending, the last kind is kept, so the sheet describes
  // that queue and not the free race.
  if (!app.Rooms().IsMatchmaking() && !app.Rooms().HasPendingMatchmakingCancellation()) {
    kind = {DuelType::Race, false};
  }
  ShowMatchmakingSearch(kind.duelType, kind.ranked);
}

void MatchmakingSheet::OpenRankedQueue(const std::string& duelType) {
  ShowMatchmakingSearch(duelType, true);
}

void MatchmakingSheet::ShowMatchmakingSearch(const std::string& duelType, bool ranked) {
  // Any type other than Classic, even an empty one, opens the race.
  const bool race = duelType != DuelType::Classic;
  kind = {race ? DuelType::Race : DuelType::Classic, ranked};
  const Ref<Node> content = sheets.Open(SheetKind, ranked ? "РЕЙТИНГ · ОБЩАЯ ОЧЕРЕДЬ" : "ГОНКА · ОБЩАЯ ОЧЕРЕДЬ",
                                        race ? "Найти соперника в гонке" : "Найти соперника в дуэли");
  BuildDescription(content);
  matchmakingStatusText = ui.Label(content, "", 16, palette.accent, StatusHeight)->SetAlign(Align::MiddleCentre);
  matchmakingStartButton =
      ui.TextButton(content, StartCaption(), [this] { PressStart(); }, palette.surface, palette.accent);
  ui.TextButton(content, "Отмена", [this] { sheets.CloseOverlay(); }, palette.textColor, palette.boardColor);
  // Needs the sheet open and both widgets created, because it is dropped or writes to them
  // otherwise.
  OnMatchmakingStatus(OpeningStatus(), app.Rooms().IsMatchmaking());
}

void MatchmakingSheet::OnMatchmakingStatus(const std::string& message, bool searching) {
  // A status can arrive after the sheet has closed, when the widgets no longer belong to anything
  // on screen.
  if (!IsOpen()) {
    return;
  }
  matchmakingStatusText->SetText(NeutralServerText(message));
  // The button is locked during a search, with one exception: while a cancellation is pending, a
  // press is what tries it again.
  matchmakingStartButton->SetInteractable(!searching || app.Rooms().HasPendingMatchmakingCancellation());
  CaptionOf(matchmakingStartButton)->SetText(StartCaption());
  // The longest messages take more lines than the label keeps free for them.
  sheets.Content()->RebuildLayout();
  // The height is measured after the new text has been laid out. A preferred height of 95 enlarges
  // the label to 95, while 40 leaves it at 70. The overlay is fitted last, to the final height.
  Height(matchmakingStatusText, std::max(StatusHeight, matchmakingStatusText->PreferredHeight()));
  sheets.FitOverlay();
}

void MatchmakingSheet::CloseMatchmakingIfSearching() {
  if (IsOpen()) {
    app.Rooms().CancelMatchmaking();
  }
}

bool MatchmakingSheet::IsOpen() const {
  return sheets.IsOpen(SheetKind);
}

void MatchmakingSheet::BuildDescription(const Ref<Node>& content) {
  ui.Label(content,
           kind.duelType == DuelType::Race
               ? "Два человека, одинаковые 12 полей. Побеждает точность, при равенстве ходов — время."
               : "Три одинаковые свежие задачи на скорость. Найдём игрока из общей рейтинговой очереди.",
           15, palette.textColor);
  ui.Label(content, TermsOf(kind), 14, palette.muted);
}

const char* MatchmakingSheet::OpeningStatus() const {
  if (app.Rooms().HasPendingMatchmakingCancellation()) {
    return "Отмена предыдущего поиска ещё не подтверждена. Проверь соединение и нажми «Проверить отмену».";
  }
  return app.Rooms().IsMatchmaking() ? SearchingText : "Нажми, когда будешь готов играть.";
}

const char* MatchmakingSheet::StartCaption() const {
  if (app.Rooms().HasPendingMatchmakingCancellation()) {
    return "Проверить отмену";
  }
  if (!app.HasAccount()) {
    return "Войти для поиска соперника";
  }
  return kind.Staked() ? "Найти · взнос 20 монет" : "Встать в очередь";
}

void MatchmakingSheet::PressStart() {
  // The checks run in the same order as in StartCaption, so a press does what the caption says. A
  // player without an account can therefore still retry a cancellation.
  if (app.Rooms().HasPendingMatchmakingCancellation()) {
    app.Rooms().BeginMatchmaking();  // Starts nothing while a cancellation is pending, but tries that again.
  } else if (!app.HasAccount()) {
    app.AccountScreen().OpenAccount();
  } else {
    app.Rooms().BeginMatchmaking(kind.duelType, kind.ranked);
  }
}

}  // namespace Vusk::UI
