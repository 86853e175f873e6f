/*
 * Routes a request for today's puzzle to a board, asking first when the day is already solved.
 * Without cloud play the progress store supplies the puzzle at once; with it, a request goes out
 * and the answer arrives later in a callback. Replaying the pinned puzzle is the fallback of the
 * cloud route, tried before the request when the network is unreachable and again after an answer
 * without a task. Both routes end in Navigator::PlaySolo with a date, which marks the board as a
 * daily one.
 */
#include "app/shell/daily_launcher.hpp"

#include "account/account_client.hpp"
#include "app/game/game_screen.hpp"
#include "app/screen_kit.hpp"
#include "app/shell/navigator.hpp"

namespace Vusk::UI {

void DailyLauncher::ShowDaily() {
  if (DailyChallengeCompleted()) {
    AskToReplay();
  } else {
    ShowDailyConfirmed();
  }
}

void DailyLauncher::ShowDailyConfirmed() {
  if (!app.CloudPlay()) {
    if (!PlayLocalDaily()) {
      Toast("Не удалось открыть задачу дня.");
    }
    return;
  }
  // Offline with no usable pinned task, control goes on to the request, whose answer can then tell
  // the player what is wrong.
  if (!host.device.NetworkReachable() && TryReplayCachedDaily()) {
    return;
  }
  if (!app.networkBusy && !app.Account().Busy()) {
    RequestCloudDaily();
  }
}

bool DailyLauncher::DailyChallengeCompleted() const {
  const std::string today = app.MoscowDate();
  return app.progress.DailyBest(today) || Contains(app.progress.Data().dailyDates, today);
}

void DailyLauncher::AskToReplay() {
  const auto replay = [this, asked = ReplayContext()] {
    // The question can stay open past midnight or across a change of account, so the context is
    // worked out again on the tap and compared with the one captured when the sheet was built.
    if (asked == ReplayContext()) {
      ShowDailyConfirmed();
    } else {
      sheets.CloseOverlay();
      Toast("День или профиль изменился. Открой задачу ещё раз.");
    }
  };
  const Ref<Node> content = sheets.Open("daily-replay", "ЗАДАЧА ДНЯ · ПРОЙДЕНО ✓", "Пройти ещё раз?");
  ui.Label(content,
           "Сегодняшняя задача уже решена. Можно улучшить результат; повторное прохождение не выдаёт награды ещё раз.",
           15, palette.textColor);
  ui.TextButton(content, "Пройти ещё раз", replay, palette.surface, palette.accent);
  ui.TextButton(content, "Отмена", [this] { sheets.CloseOverlay(); }, palette.textColor, palette.boardColor);
  sheets.FitOverlay();
}

std::string DailyLauncher::ReplayContext() const {
  return fmt::format("{}:{}:{}", app.MoscowDate(), app.Account().AccountId(), app.localPractice);
}

bool DailyLauncher::PlayLocalDaily() {
  const std::string today = app.MoscowDate();
  Core::Level task;
  try {
    task = app.progress.BeginDaily(today);
  } catch (const std::exception& error) {
    host.log.Warning(fmt::format("VUSK daily challenge could not start: {}", error.what()));
    return false;
  }
  app.Navigation().PlaySolo(std::move(task), today);
  return true;
}

bool DailyLauncher::TryReplayCachedDaily() {
  const auto& pinned = app.progress.Data().dailyChallenge;
  // A pin from another day, or one whose template has left the catalogue, does not count.
  const bool cached = DailyChallengeCompleted() && pinned && pinned->date == app.MoscowDate() &&
                      FindBy(app.catalog.DailyTemplates(), &Core::Level::templateId, pinned->templateId);
  if (!cached || !PlayLocalDaily()) {
    return false;
  }
  Toast("Повторяем сохранённую задачу дня. Новых наград за повтор нет.");
  return true;
}

void DailyLauncher::RequestCloudDaily() {
  app.networkBusy = true;
  app.Account().RequestDaily([this, run = app.run](const std::optional<Core::Level>& task, const std::string& error) {
    app.networkBusy = false;
    // LeaveBoard advances the run, so a different number means that the player has moved on and
    // the task must not replace what they now see.
    if (run != app.run) {
      app.Account().DiscardPreparedDaily();
      app.Game().RenderCounters();  // A board opened meanwhile was drawn as busy.
    } else if (task) {
      PlayCloudDaily(*task);
    } else if (!TryReplayCachedDaily()) {
      Toast(error.empty() ? "Для облачной задачи дня подключись к серверу." : error);
    }
  });
}

void DailyLauncher::PlayCloudDaily(const Core::Level& task) {
  // Pinned and saved before play starts, so that TryReplayCachedDaily can still find it after a
  // restart.
  app.progress.Data().dailyChallenge = {.date = task.dailyDate, .templateId = task.templateId};
  app.progress.Save();
  app.Navigation().PlaySolo(task, task.dailyDate);
}

}  // namespace Vusk::UI
