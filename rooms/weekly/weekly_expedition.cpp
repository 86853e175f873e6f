/*
 * Carries the week's expedition from its arrival to the play of its levels. An incoming week is
 * numbered, then checked, and only then stored; opening the expedition shows what is stored and
 * asks for a week if none is current. Starting a level copies the stored week into
 * app.activeWeekly, and completing and continuing work from that copy, so a week that arrives
 * during play does not change the one being played. Team play clears this solo state before it
 * asks for a room.
 */
#include "rooms/weekly/weekly_expedition.hpp"

#include "app/feedback/game_sounds.hpp"
#include "app/game/game_screen.hpp"
#include "app/play/victory_sheet.hpp"
#include "app/screen_kit.hpp"
#include "app/shell/navigator.hpp"
#include "app/shell/screen_shell.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "player/saves/run_journal.hpp"
#include "rooms/lobby/ranked_sheets.hpp"
#include "rooms/lobby/room_bridge.hpp"
#include "rooms/weekly/weekly_store.hpp"

namespace Vusk::UI {
namespace {

using Networking::WeeklyEvent;
using Networking::WeeklyLevels;

// The sheet indexes the levels from 0 to WeeklyLevels - 1 without a test of its own, so a week
// with fewer must not get past this check.
bool IsPlayable(const WeeklyEvent& week) {
  return WeeklyStore::IsValidWeek(week.id) && Count(week.levels) == WeeklyLevels &&
         std::ranges::all_of(week.levels, Core::PuzzleEngine::IsValid);
}

/// Numbered for play, and with an empty chip kind read as push before the check.
WeeklyEvent Numbered(WeeklyEvent week) {
  // Counting starts afresh, whatever numbers the data carried: ten levels get 1 to 10, and
  // totalLevels ends at 10.
  week.totalLevels = 0;
  for (Core::Level& level : week.levels) {
    level.localIndex = ++week.totalLevels;
    Core::ReadEmptyKindsAsPush(level.chips);
  }
  return week;
}

}  // namespace

void WeeklyExpedition::OnWeeklyEvent(const WeeklyEvent& data) {
  WeeklyEvent week = Numbered(data);
  if (!IsPlayable(week)) {
    host.log.Warning("VUSK weekly data: FormatError");
    app.Bridge().OnNetworkError("Недельная экспедиция пока недоступна. Можно играть в обычные задачи.");
    return;
  }
  weekly = std::move(week);
  if (sheets.IsOpen(LoadingSheet) || sheets.IsOpen(TasksSheet)) {
    // Not OpenWeekly: a device whose clock runs ahead would ask for the same week again, without end.
    ShowWeek();
  } else {
    Start(RefreshWeeklyCard());
  }
}

void WeeklyExpedition::OpenWeekly() {
  // The sheet has to be open before the request goes out, since OnWeeklyEvent redraws the sheet
  // only if it finds one open.
  ShowWeek();
  if (!HasCurrentWeek()) {
    app.WeeklyEventRequested();
  }
}

void WeeklyExpedition::LoadWeekly(int localIndex) {
  // Level numbers start at 1, so number 3 is levels[2]. A number out of range, or no week at all,
  // leads to the sheet instead.
  if (!weekly || localIndex < 1 || localIndex > Count(weekly->levels)) {
    OpenWeekly();
    return;
  }
  app.activeWeekly = weekly;
  app.Navigation().PlaySolo(weekly->levels[localIndex - 1], "", weekly->id);
}

void WeeklyExpedition::CompleteWeekly() {
  if (!app.activeWeekly) {
    return;
  }
  // Recorded before the reward is worded, so that the count of perfect levels there includes this
  // result.
  const bool tokenEarned = app.weeklyStore->RecordSolo(*app.activeWeekly, app.level.localIndex, app.moves);
  const bool perfect = app.moves <= app.level.par;
  app.Sounds().PlaySound(true);
  app.WinSheet().ShowWin({.perfect = perfect,
                          .title = perfect ? "Идеальный толчок!" : "Отметка в альбоме!",
                          .moves = app.moves,
                          .par = app.level.par,
                          .reward = SoloReward(tokenEarned)});
}

void WeeklyExpedition::ContinueWeekly() {
  if (app.activeWeekly && app.level.localIndex < WeeklyLevels) {
    // The number of the level just solved, counted from 1, is also the index of the next one,
    // counted from 0: after level 3, at(3) is level 4. After the tenth the sheet opens instead.
    app.Navigation().LoadLevel(app.activeWeekly->levels.at(app.level.localIndex), "", app.activeWeek);
  } else {
    OpenWeekly();
  }
}

bool WeeklyExpedition::HasCurrentWeek() const {
  return weekly && weekly->endsAt > app.UtcMillis();
}

Routine WeeklyExpedition::RefreshWeeklyCard() {
  // The mode is checked after the wait and not before, because the player may have left solo play
  // in the meantime.
  while (app.BoardBusy()) {
    co_await NextFrame();
  }
  if (app.IsSolo()) {
    app.Shell().BuildShell();
  }
}

void WeeklyExpedition::StartTeamRoom() {
  // A live ranked game goes first, and nothing has been cleared yet when this returns.
  if (app.Ranked().ReturnToLiveRankedGame()) {
    return;
  }
  // The weekly sheet may have been opened over a solo board in the middle of an attempt.
  if (app.IsSolo() && app.gameVisible) {
    app.Runs().CancelCloudRun();
  }
  // The old room and the solo week are gone and the mode is set before the shell is built, so that
  // it is built for co-op play.
  app.room.reset();
  app.mode = PlayMode::Coop;
  app.activeWeek.clear();
  app.activeWeekly.reset();
  sheets.CloseOverlay();
  app.Shell().BuildShell();
  app.networkBusy = true;
  app.Game().RenderCounters();
  app.WeeklyRoomRequested(app.PlayerDisplayName());
}

std::string WeeklyExpedition::SoloReward(bool tokenEarned) const {
  // Tested first, because HasToken is true for a token earned just now as well and would word it
  // as owned before.
  if (tokenEarned) {
    return "Десять идеальных решений! Получен памятный жетон недели.";
  }
  if (app.weeklyStore->HasToken(app.activeWeek)) {
    return TokenAlreadyOwnedText;
  }
  return fmt::format("{}/10 идеально до памятного жетона. Можно переиграть задачу и улучшить результат.",
                     app.weeklyStore->Perfect(*app.activeWeekly));
}

}  // namespace Vusk::UI
