/*
 * Moves the player between the guest's save and the account's practice save on sign-in, sign-out
 * or the player's own choice, and folds the progress the server has acknowledged into the save in
 * use. A switch gives up the run on the board, writes app.progress, replaces it through UseSave,
 * then loads a level and shows the home page. Every path shares app.progress and
 * app.localPractice, so the old save has to be written before it is replaced. MergeAcknowledged
 * writes into whichever save is in use, so it has to follow UseAccountSave. Damage found on
 * loading waits in untoldDamage until TellSaveHealth shows it.
 */
#include "player/saves/save_switcher.hpp"

#include <cerrno>

#include "account/account_client.hpp"
#include "app/menus/collection_sheet.hpp"
#include "app/play/solo_victory.hpp"
#include "app/screen_kit.hpp"
#include "app/shell/navigator.hpp"
#include "app/shell/screen_shell.hpp"
#include "base/files.hpp"
#include "base/record.hpp"
#include "core/content/expedition_requirement.hpp"
#include "core/progress/save_file.hpp"
#include "player/account/account_sheet.hpp"
#include "player/rewards/reward_receipts.hpp"
#include "player/saves/run_journal.hpp"
#include "player/saves/verified_merge.hpp"
#include "player/social/profile_sheet.hpp"
#include "rooms/client/room_client.hpp"
#include "rooms/weekly/weekly_store.hpp"

namespace Vusk::UI {
namespace {

using Networking::AccountIdentity;
using Networking::AccountProgression;

// True only if the file exists and parses as save data. A file that cannot be read counts as no
// save, so UseAccountSave treats a damaged one like a missing one.
bool HoldsSave(const Files& files, const std::string& path) {
  try {
    return files.Exists(path) && FromJson<Core::SaveData>(files.Read(path), OnMismatch::KeepDefault).has_value();
  } catch (const FileError&) {
    return false;
  }
}

// Counts distinct campaign levels among the acknowledged results. The set drops repeated ids, and
// ids outside the campaign are skipped: entries for campaign levels 3, 3 and 5 plus one other id
// give 2.
int VerifiedCampaignLevels(const AccountProgression& progression, const Core::ContentCatalog& catalog) {
  std::set<int> cleared;
  for (const Core::BestEntry& best : progression.client.best) {
    if (best.moves >= 0 && catalog.CampaignIndex(best.id)) {
      cleared.insert(best.id);
    }
  }
  return Count(cleared);
}

}  // namespace

// The reasons are tested from the specific to the general, and the last line answers for any other
// code. EDQUOT has no std::errc value, so a spent disk quota needs an error code built by hand to
// get the same answer as a full disk.
std::string WhySaveFails(std::error_code reason) {
  if (reason == std::errc::no_space_on_device || reason == std::error_code(EDQUOT, std::generic_category())) {
    return "на устройстве не осталось места";
  }
  if (reason == std::errc::permission_denied || reason == std::errc::operation_not_permitted) {
    return "нет доступа к папке игры";
  }
  if (reason == std::errc::read_only_file_system) {
    return "память устройства открыта только для чтения";
  }
  return "память устройства не принимает запись";
}

std::string UnsavedVictoryNotice(std::error_code reason) {
  return fmt::format("Эта победа пока не сохранена: {}.", WhySaveFails(reason));
}

// toldSaveFailing makes this a notice of changes: one toast when writing starts to fail and one
// when it works again, however many frames lie between.
void SaveSwitcher::TellSaveHealth() {
  Core::SaveFile& file = app.progress.File();
  KeepSaveDamage(file);
  // The exchange empties the list before the sheet is built, so each damaged save is shown once.
  if (!untoldDamage.empty()) {
    ShowSaveDamage(std::exchange(untoldDamage, {}));
  }
  if (file.Failing() && !toldSaveFailing) {
    toldSaveFailing = true;
    Toast(fmt::format("Прогресс не сохраняется: {}. Как только запись снова пройдёт, игра сохранит всё.",
                      WhySaveFails(file.FailureReason())));
  } else if (toldSaveFailing && file.Tried() && !file.Failing()) {
    toldSaveFailing = false;
    Toast("Сохранение снова работает: весь прогресс записан.");
  }
}

// TakeDamage hands the finding over, and the path is stored beside it because another file may be
// in use by the time the player is told.
void SaveSwitcher::KeepSaveDamage(Core::SaveFile& file) {
  if (std::optional<Core::SaveDamage> damage = file.TakeDamage()) {
    untoldDamage.emplace_back(file.Path(), std::move(*damage));
  }
}

void SaveSwitcher::ShowSaveDamage(const std::vector<std::pair<std::string, Core::SaveDamage>>& damaged) {
  const Ref<Node> content = sheets.Open("save-damaged", "СОХРАНЕНИЕ", "Сохранение не прочиталось");
  for (const auto& [path, damage] : damaged) {
    ui.Label(content,
             damage.salvaged ? "Часть сохранения повреждена: что удалось прочитать, осталось, остальное начато заново."
                             : "Файл сохранения повреждён, поэтому игра началась с начала.",
             15, palette.textColor);
    // An empty movedTo means that the damaged file was not set aside, so the player is given its
    // original path instead.
    ui.Label(content,
             damage.movedTo.empty() ? fmt::format("Повреждённый файл остался на месте: {}", path)
                                    : fmt::format("Повреждённую копию мы сохранили: {}", damage.movedTo),
             13, palette.muted);
  }
  ui.TextButton(content, "Понятно", [this] { sheets.CloseOverlay(); }, palette.surface, palette.textColor);
  sheets.FitOverlay();
}

void SaveSwitcher::InitializeAccountClient() {
  Networking::AccountClient& account = app.Account();
  // The handlers are subscribed before Initialize runs, so that a session restored during start-up
  // finds them in place.
  subscriptions = {
      account.SignedIn.Subscribe(std::bind_front(&SaveSwitcher::OnAccountSignedIn, this)),
      account.SignedOut.Subscribe([this] { OnAccountSignedOut(); }),
      account.Verified.Subscribe(std::bind_front(&SaveSwitcher::OnCloudVerified, this)),
      account.Changed.Subscribe([this] { app.AccountScreen().OnAccountStateChanged(); }),
      account.PlayerProfileChanged.Subscribe([this] { app.Profile().OnPlayerProfileChanged(); }),
      account.GuestImportCompleted.Subscribe(std::bind_front(&RunJournal::OnGuestImportComplete, &app.Runs())),
      account.CampaignRewardReceived.Subscribe([this](int coins) { app.Victory().ShowCampaignReward(coins); }),
  };
  account.Initialize({
      .apiOrigin = app.Rooms().apiOrigin,
      .soloBoardShown = [this] { return app.IsSolo() && app.gameVisible; },
      .isRoomInvite = [this](const std::string& url) { return app.Rooms().TryRoomInvite(url).has_value(); },
  });
}

void SaveSwitcher::SwitchGuestPractice() {
  app.progress.Save();
  app.Runs().CancelCloudRun();
  app.localPractice = true;
  // UseSave replaces app.progress, so the Save above still goes to the save being left.
  app.UseSave(app.LoadGuestSave());
  ShowHomeWith(app.Navigation().HomeLevel());
  Toast("Локальный путь сохранён. Облачный рейтинг и кошелёк ведутся отдельно.");
}

void SaveSwitcher::SwitchCloudPractice() {
  if (!app.HasAccount()) {
    return;
  }
  GiveUpBoard();
  app.progress.Save();
  // Theme::Default leaves a fresh account save with its own theme, whereas signing in carries the
  // current one over.
  UseAccountSave(*app.Account().Account(), Theme::Default);
  // Without a progression there is nothing to merge, and the account's save is used as it was
  // loaded.
  if (const AccountProgression* progression = app.Account().Progression()) {
    MergeAcknowledged(*progression);
  }
  ShowHomeWith(app.Navigation().HomeLevel());
}

// The requirement depends on the group's position in the catalogue, found by subtracting the start
// of the list from the matching element: the third group gives 2. A group that is not listed
// passes -1.
int SaveSwitcher::ExpeditionRequirement(const Core::ExpeditionGroup& group) const {
  const std::vector<Core::ExpeditionGroup>& groups = app.catalog.Groups();
  const Core::ExpeditionGroup* listed = FindBy(groups, &Core::ExpeditionGroup::id, group.id);
  return Core::ExpeditionRequirement(listed ? static_cast<int>(listed - groups.data()) : -1);
}

bool SaveSwitcher::ExpeditionAvailable(const Core::ExpeditionGroup& group) const {
  const AccountProgression* progression = app.Account().Progression();
  if (!app.CloudPlay() || !progression) {
    return false;
  }
  // A gate sent by the server decides alone, whether open or closed. The count of verified levels
  // is consulted only when the server sent no gate for this group.
  if (const auto* gate = FindBy(progression->expeditionGates, &Networking::ExpeditionGate::groupId, group.id)) {
    return gate->unlocked;
  }
  return VerifiedCampaignLevels(*progression, app.catalog) >= ExpeditionRequirement(group);
}

// The order matters: the old save is written, the account's is put in use, the merge goes into
// that one, and only then is the level to resume asked for. Clearing registeredWithGuest as it is
// read keeps a later ordinary sign-in from repeating the registration steps.
void SaveSwitcher::OnAccountSignedIn(const AccountIdentity& identity, const AccountProgression& progression) {
  GiveUpBoard();  // A sign-in begun earlier may land on a guest's board.
  app.progress.Save();
  app.DropRoom();
  UseAccountSave(identity, Theme::Carry);
  MergeAcknowledged(progression);
  ShowHomeWith(app.Navigation().ResumeLevel());
  Toast(app.Account().ProfileFresh() ? "Аккаунт подключён. Облачные медали подтверждает сервер."
                                     : "Офлайн-практика профиля. Решения отправятся после подключения.");
  if (std::exchange(registeredWithGuest, false)) {
    FollowUpRegistration();
  }
}

void SaveSwitcher::OnAccountSignedOut() {
  GiveUpBoard();
  app.progress.Save();
  app.DropRoom();
  // Both this and SwitchGuestPractice end on the guest's save, but here no account remains to
  // practise beside, so the flag is cleared.
  app.localPractice = false;
  app.UseSave(app.LoadGuestSave());
  ShowHomeWith(app.Navigation().ResumeLevel());
}

void SaveSwitcher::OnCloudVerified(const AccountProgression& progression) {
  // In local practice the save in use is the guest's, and the account's results must not be merged
  // into it.
  if (!app.localPractice) {
    MergeAcknowledged(progression);
  }
  if (!app.gameVisible) {
    app.Shell().BuildShell();
  }
  sheets.Rebuild("medals", [this] { app.Collections().OpenMedals(); });
}

void SaveSwitcher::FollowUpRegistration() {
  // By now app.progress holds the account's save, so the guest's is loaded separately. Its damage
  // is queued here because TellSaveHealth looks only at the file in use.
  Core::ProgressStore guestProgress = app.LoadGuestSave();
  KeepSaveDamage(guestProgress.File());
  // The import needs recorded replays. If there are none to import and no level was completed,
  // neither branch runs and the player stays on the account's save.
  if (importOnRegister && !guestProgress.Data().guestReplays.empty()) {
    app.Runs().ImportGuestSolutions();
  } else if (guestProgress.GetStats().completed > 0) {
    SwitchGuestPractice();
    app.Receipts().ShowRewardReceipt("Твой путь сохранён", 0, 0,
                                     "Старое сохранение не содержит журналов ходов. Продолжай локальную практику; "
                                     "облачные рекорды появятся после проверки новых решений.",
                                     [this] { app.AccountScreen().OpenAccount(); });
  }
}

void SaveSwitcher::GiveUpBoard() {
  if (app.gameVisible && app.IsSolo()) {
    app.Runs().CancelCloudRun();
  }
}

void SaveSwitcher::UseAccountSave(const AccountIdentity& identity, Theme theme) {
  const std::string path = app.Account().AccountFile(identity.id, ".practice.json");
  // This has to be asked before LoadSave, which may move an unreadable file away.
  const bool fresh = !HoldsSave(host.files, path);
  // Loading moves an unreadable file aside, so the save that follows cannot overwrite it.
  Core::ProgressStore store = app.LoadSave(path);
  Core::SaveData& data = store.Data();
  if (fresh) {
    // Nothing has been played on it yet, so the campaign goes on from its frontier, wherever the merge puts it.
    data.lastSolo = 0;
    // The settings come from app.progress while it is still the save being left; UseSave below
    // replaces it. The name, by contrast, is taken from the account on every load, fresh or not.
    const Core::SaveData& left = app.progress.Data();
    data.sound = left.sound;
    data.reducedMotion = left.reducedMotion;
    data.haptics = left.haptics;
    if (theme == Theme::Carry) {
      data.theme = left.theme;
    }
  }
  data.name = identity.name;
  app.localPractice = false;
  app.UseSave(std::move(store));
}

void SaveSwitcher::MergeAcknowledged(const AccountProgression& progression) {
  MergeVerified(app.progress.Data(), progression.client, app.catalog);
  MergeVerified(app.weeklyStore->Data(), progression.client);
  // The merge can add cleared levels and so move the frontier, which is why the level is set after
  // it and before the write.
  app.progress.Data().level = app.progress.CampaignFrontier();
  app.progress.Save();
  app.weeklyStore->Save();
}

void SaveSwitcher::ShowHomeWith(const Core::Level& level) {
  app.mode = PlayMode::Solo;
  app.gameVisible = false;
  // The theme is part of the save, so the palette is applied again before anything is drawn for
  // the new one.
  app.ApplyPalette();
  app.Navigation().LoadLevel(level);
  app.Navigation().ShowHome();
}

}  // namespace Vusk::UI
