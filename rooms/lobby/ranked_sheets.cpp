/*
 * Leads a player into a ranked game: first the choice of duel, then the choice between an own room
 * and the common queue, and for a race the consent to its stake. Entry to the choice is guarded by
 * the account, a running search and a live ranked game, in that order. The room client does the
 * creating and retrying; these sheets check what can be checked locally and reset the app's screen
 * state. The consent sheet receives the actual join as an action and runs it only once the account
 * and its wallet have passed.
 */
#include "rooms/lobby/ranked_sheets.hpp"

#include "account/account_client.hpp"
#include "account/wire/room_rules.hpp"
#include "app/menus/modes_menu.hpp"
#include "app/screen_kit.hpp"
#include "app/shell/navigator.hpp"
#include "app/shell/screen_shell.hpp"
#include "player/account/account_sheet.hpp"
#include "player/wallet/player_wallet.hpp"
#include "rooms/client/room_client.hpp"
#include "rooms/lobby/matchmaking_sheet.hpp"
#include "rooms/lobby/room_panel.hpp"
#include "rooms/race/practice_race.hpp"

namespace Vusk::UI {
namespace {

namespace DuelType = Networking::DuelType;

/// The title of a search for a ranked race does not fit on one line.
constexpr float TwoLineHeadlineHeight = 46;

}  // namespace

// The first condition that applies decides where the player goes, so the choice of duel is built
// only when there is an account, no search is running and no live ranked game is on. The search
// check reopens the matchmaking sheet, which keeps the kind of the running search.
void RankedSheets::OpenRankedModes() {
  if (!app.HasAccount()) {
    app.AccountScreen().OpenAccount();
    Toast("Для рейтинговой игры нужен аккаунт.");
  } else if (app.Rooms().IsMatchmaking()) {
    app.Matchmaking().OpenQuickRace();
    Toast("Сначала отмени текущий поиск.");
  } else if (!ReturnToLiveRankedGame()) {
    BuildRankedModes();
  }
}

// True means that the player has been taken back to the lobby of the live game, so the caller must
// not open another sheet over it.
bool RankedSheets::ReturnToLiveRankedGame() {
  if (!app.room || !IsLiveRanked(*app.room)) {
    return false;
  }
  if (app.mode != PlayMode::Duel) {
    app.Navigation().SetMode(PlayMode::Duel);  // In any other mode the lobby would offer a new room instead.
  }
  app.Modes().OpenRoomLobby();
  Toast("Сначала заверши текущую рейтинговую игру.");
  return true;
}

void RankedSheets::BuildRankedModes() {
  sheets.Open("ranked-modes", "СЕРВЕРНЫЙ РЕЙТИНГ", "Выбери дуэль");
  app.Modes().ModeCard(VuskShape::Swords, "Классическая дуэль", "Три свежие задачи на скорость · Elo · бесплатно.",
                       [this] { OpenRankedConnection(DuelType::Classic); });
  app.Modes().ModeCard(VuskShape::Ranking, "Рейтинговая гонка", "12 полей на точность · взнос 20 монет · приз 40.",
                       [this] { OpenRankedConnection(DuelType::Race); });
  sheets.FitOverlay();
}

void RankedSheets::OpenRankedConnection(const std::string& duelType) {
  // Checked again, because the account may have gone between the building of the previous sheet
  // and the press.
  if (!app.HasAccount()) {
    app.AccountScreen().OpenAccount();
    return;
  }
  const bool race = duelType == DuelType::Race;
  const Ref<Node> content = sheets.Open("ranked-connection", race ? "ГОНКА · ВЗНОС 20 МОНЕТ" : "КЛАССИКА · БЕСПЛАТНО",
                                        race ? "Рейтинговая гонка" : "Рейтинговая дуэль");
  ui.Label(content,
           race ? "В обоих вариантах каждый вносит 20 монет. Победитель получает 40. Отмена до старта и ничья "
                  "возвращают взнос."
                : "Три одинаковые задачи. Сервер проверяет ходы и рассчитывает Elo. Монеты не расходуются.",
           15, palette.textColor);

  // The type is captured by value: the parameter is a reference that may no longer be valid when
  // the button is pressed.
  const auto createRoom = [this, duelType] { CreateRankedRoom(duelType); };
  ui.TextButton(content, "Отдельная комната · пригласить", createRoom, palette.surface, palette.accent);
  ui.Label(content, "Создай комнату и пригласи друга по ссылке или логину.", 13, palette.muted);

  const auto openQueue = [this, duelType] { app.Matchmaking().OpenRankedQueue(duelType); };
  ui.TextButton(content, "Общая очередь · найти соперника", openQueue, palette.textColor, palette.goalSoft);
  ui.Label(content,
           "Сервер подберёт игрока того же режима и автоматически создаст комнату. Пока соперник не найден, монеты не "
           "списываются.",
           13, palette.muted);

  // Going back passes through the checks of OpenRankedModes again, so a search or a live game that
  // has begun meanwhile is noticed.
  ui.TextButton(content, "Назад", [this] { OpenRankedModes(); }, palette.textColor, palette.boardColor);
  sheets.FitOverlay();
}

void RankedSheets::CreateRankedRoom(const std::string& duelType) {
  if (!app.HasAccount()) {
    app.AccountScreen().OpenAccount();
    return;
  }
  // A race keeps the screen as it is until the player has agreed to the stake.
  const bool race = duelType == DuelType::Race;
  if (!race) {
    PrepareRankedRoom(DuelType::Classic);
  }
  // Reads the name through the account pointer, and so relies on the check at the top.
  const std::string name = app.Account().Account()->name;
  app.Rooms().CreateRanked(name, race ? DuelType::Race : DuelType::Classic);
}

// Asks for consent before a staked entry. Nothing is joined by opening the sheet: the action is
// stored in the accept button and reaches AcceptStake only on a press.
void RankedSheets::ConfirmRankedEntry(const std::string& title, Action join) {
  const Ref<Node> content = sheets.Open("ranked-entry-confirm", "12 ПОЛЕЙ · СТАВКА НА ТОЧНОСТЬ", title);
  sheets.Headline()->GetNode().SetHeight(TwoLineHeadlineHeight);
  app.Wallet().BuildEconomyBalance(content);
  BuildStake(content);
  // The account is noted when the sheet opens, not when the button is pressed. AcceptStake
  // compares the two, so consent given under one account cannot spend the coins of another.
  const auto accept = [this, owner = app.Account().AccountId(), join = std::move(join), content] {
    if (content) {  // The first accepted press closes the sheet.
      AcceptStake(owner, join);
    }
  };
  ui.TextButton(content, "Внести 20 монет и войти", accept, palette.surface, palette.accent);
  ui.TextButton(content, "Отмена", [this] { DeclineStake(); }, palette.textColor, palette.boardColor);
  sheets.FitOverlay();
}

void RankedSheets::BuildStake(const Ref<Node>& content) {
  const Ref<Node> stake = ui.Panel(content, "RaceStake", palette.goalSoft, 14, 14, 6);
  ui.Label(stake, "ВЗНОС · 20 МОНЕТ", 21, palette.accent, 32)->SetBold();
  ui.Label(stake, "Победитель получает 40 монет. Проигравший — 0. При точной ничьей каждому возвращается взнос.", 15,
           palette.textColor);
  ui.Label(content,
           "До старта выход возвращает 20 монет. После старта выход считается поражением. Отмена хода и подсказки "
           "недоступны.",
           13, palette.muted);
}

// The action is taken by value because closing the sheet may destroy the button's callback and
// what it captured, while this copy can still be run afterwards. The owner is a reference into
// that callback, so it must not be read once the sheet has closed.
void RankedSheets::AcceptStake(const std::string& owner, Action join) {
  const Networking::AccountClient& account = app.Account();
  // The stake comes from the account's wallet, also while local practice has the guest's in use.
  const Core::EconomyState* economy = account.EconomyFresh() && !account.Busy() ? account.Economy() : nullptr;
  // The test for an empty owner matters when nobody is signed in: two empty ids would otherwise
  // compare equal and pass. Either refusal leaves the sheet open, so the player can press again.
  if (owner.empty() || account.AccountId() != owner) {
    Toast("Аккаунт изменился. Проверь вход ещё раз.");
  } else if (!economy || economy->wallet.coins < Networking::RankedRaceEntryFee) {
    Toast("Обнови кошелёк перед входом.");
  } else {
    sheets.CloseOverlay();
    join();
  }
}

void RankedSheets::DeclineStake() {
  sheets.CloseOverlay();
  // A player who was already in a room returns to its lobby; without one there is only the choice
  // of duel to go back to.
  if (app.room) {
    app.Modes().OpenRoomLobby();
  } else {
    OpenRankedModes();
  }
}

void RankedSheets::PrepareRankedRace() {
  PrepareRankedRoom(DuelType::Race);
}

// Clears the way for a new ranked room. Only the app's own copy of the room is dropped here; the
// room client is not told to leave anything. The mode, the room and the visibility are set before
// the shell is built, so that it is built from the new state.
void RankedSheets::PrepareRankedRoom(const std::string& duelType) {
  app.Practice().StopPracticeRace();
  app.Lobby().selectedDuelType = duelType;
  app.mode = PlayMode::Duel;
  app.room.reset();
  app.gameVisible = false;
  sheets.CloseOverlay();
  app.Navigation().LeaveBoard();
  app.Shell().BuildShell();
}

void RankedSheets::BuildPendingRankedEntry(const Ref<Node>& parent) {
  // Adds nothing when no entry is pending, so a caller can include this part unconditionally. The
  // button goes straight to the room client's retry and does not ask for the stake again.
  if (!app.Rooms().HasPendingRankedEntry()) {
    return;
  }
  ui.Label(parent, "Есть незавершённый вход в гонку. Повтор восстановит комнату без повторной оплаты.", 13,
           palette.accent);
  ui.TextButton(
      parent, "Восстановить платный вход", [this] { app.Rooms().RetryRankedEntry(); }, palette.surface, palette.accent);
}

}  // namespace Vusk::UI
