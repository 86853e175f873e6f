/*
 * Keeps the record of a solo board's actions on one of two paths. On the cloud path they go to the
 * account client, which opens, extends and submits a run. On the local path they gather in
 * guestActions, and a win stores them in the save as the level's replay. BeginCloudRun resets this
 * state, so it must run once the level is set and before the first action. Stored replays can
 * later be handed to an account.
 */
#include "player/saves/run_journal.hpp"

#include "account/account_client.hpp"
#include "account/runs/run_journal.hpp"
#include "app/screen_kit.hpp"
#include "core/economy/local_daily_quests.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "player/account/account_sheet.hpp"
#include "player/quests/daily_quests.hpp"
#include "player/rewards/reward_receipts.hpp"
#include "player/saves/save_switcher.hpp"

namespace Vusk::UI {

void RunJournal::BeginCloudRun() {
  // Set before BeginGuestJournal, which reads it through IsLocalLevel to decide whether a journal
  // is opened.
  localBoard = !app.CloudPlay();
  cloudRunTooLong = false;
  BeginGuestJournal();
  if (app.CloudPlay() && app.IsSolo() && app.gameVisible) {
    app.Account().BeginRun(app.level, app.dailyDate, app.activeWeek);
  }
}

void RunJournal::RecordCloudAction(const std::string& type, int chipId) {
  if (!app.IsSolo()) {
    return;
  }
  if (app.CloudPlay()) {
    // Comparing the run before and after the call picks out the one action that closed it. Later
    // actions find it closed already, so the message does not repeat.
    const bool open = CloudRunOpen();
    app.Account().Record(type, chipId);
    if (open && !CloudRunOpen()) {
      // The board plays on, but its solution can no longer reach the server: say so while the player can still choose.
      cloudRunTooLong = true;
      Toast(app.Account().Status());
    }
  } else {
    RecordGuestAction(type, chipId);
  }
}

void RunJournal::RecordGuestAction(const std::string& type, int chipId) {
  if (guestActions && Count(*guestActions) <= Core::MaxJournalActions) {
    guestActions->push_back({type, chipId});
  }
}

void RunJournal::SaveGuestJournal() {
  // A journal of exactly the limit is still stored; one action more and the win leaves no replay.
  if (!guestActions || Count(*guestActions) > Core::MaxJournalActions ||
      !Core::PuzzleEngine::IsWon(app.level, app.state)) {
    return;
  }
  const int levelId = app.level.id;
  std::vector<Core::GuestReplay>& replays = app.progress.Data().guestReplays;
  const std::optional<int> best = app.progress.Best(levelId);
  // An older replay stays only if the best result is strictly lower. With a best of 12, a win in
  // 14 moves changes nothing, but a win in 12 replaces the replay. If the best has no replay, the
  // new one is stored even though it is longer.
  if (best && *best < app.moves && FindBy(replays, &Core::GuestReplay::levelId, levelId)) {
    return;
  }
  // Removing the old entry first keeps the list at one replay for each level.
  std::erase_if(replays, [levelId](const Core::GuestReplay& replay) { return replay.levelId == levelId; });
  const char* kind = app.catalog.IsCampaign(app.level) ? Core::TaskKind::Campaign : Core::TaskKind::Expedition;
  replays.push_back({kind, levelId, *guestActions});
  app.progress.Save();
}

void RunJournal::SubmitCloudRun() {
  if (app.CloudPlay() && app.IsSolo()) {
    app.Account().SubmitRun();
  }
}

bool RunJournal::CloudRunOpen() const {
  const Networking::RunJournal* journal = app.Account().ActiveRun();
  return app.CloudPlay() && journal != nullptr && !journal->finished;
}

std::string RunJournal::UnverifiedNotice() const {
  if (!app.CloudPlay() || !app.IsSolo() || CloudRunOpen()) {
    return "";
  }
  return cloudRunTooLong ? "Попытка вышла слишком длинной, и сервер её не проверит. Пройди уровень заново, чтобы он "
                           "засчитался в облаке."
                         : "Сервер не проверит это решение: оно останется практикой на устройстве.";
}

void RunJournal::CancelCloudRun() {
  AbandonLocalDailyQuestAttempt();
  app.Account().CancelRun();
}

void RunJournal::AbandonLocalDailyQuestAttempt() {
  // A won board is not given up, and neither is a daily, weekly or expedition one.
  if (!app.gameVisible || app.won || !IsLocalLevel() || !app.catalog.IsCampaign(app.level)) {
    return;
  }
  app.Quests().NormalizeLocalQuests();
  using Journal = std::span<const Core::GuestAction>;
  // An absent journal is passed as an empty span. The save is written only when the call reports
  // true.
  if (Core::LocalDailyQuests::AbandonCampaign(app.progress.Data().dailyQuests, app.moves, app.usedHint,
                                              app.dailyQuestAttemptPure,
                                              guestActions ? Journal(*guestActions) : Journal())) {
    app.progress.Save();
  }
}

void RunJournal::ImportGuestSolutions() {
  if (app.HasAccount()) {
    Core::ProgressStore guest = app.LoadGuestSave();
    app.Saves().KeepSaveDamage(guest.File());
    app.Account().ImportGuest(guest.Data().guestReplays);
  }
}

void RunJournal::OnGuestImportComplete(const Networking::GuestImportSummary& summary) {
  // The account may have been left by the time the import ends; its result is then dropped.
  if (!app.HasAccount()) {
    return;
  }
  const std::string detail = fmt::format(
      "Подтверждено решений: {}.\nСтарые отметки без журнала и неподтверждённые решения доступны в локальной практике.",
      summary.accepted);
  // An import that brings no coins shows the check mark in place of a prize tile. The button leads
  // to the account sheet.
  app.Receipts().ShowRewardReceipt("Путь с тобой", summary.coins, 0, detail,
                                   [this] { app.AccountScreen().OpenAccount(); });
}

void RunJournal::BeginGuestJournal() {
  // Absent and empty differ: an empty journal takes actions, while an absent one drops them and
  // stores no replay.
  guestActions.reset();
  if (IsLocalLevel()) {
    guestActions.emplace();
  }
}

bool RunJournal::IsLocalLevel() const {
  return localBoard && app.IsSolo() && app.dailyDate.empty() && app.activeWeek.empty();
}

}  // namespace Vusk::UI
