/*
 * Turns a finished solo board into a saved result and a victory sheet. CompleteSolo closes the
 * journals, hands weekly boards over, and otherwise compares the player's standing before and
 * after recording to word the reward. The sheet opens at once or after a delay for the ring burst.
 * During that delay pendingVictoryRun and pendingVictoryCoins gather coins that arrive late, so
 * that they appear with the sheet.
 */
#include "app/play/solo_victory.hpp"

#include "app/effects/ring_effects.hpp"
#include "app/feedback/game_sounds.hpp"
#include "app/game/stars.hpp"
#include "app/screen_kit.hpp"
#include "player/quests/daily_quests.hpp"
#include "player/rewards/reward_receipts.hpp"
#include "player/saves/run_journal.hpp"
#include "player/saves/save_switcher.hpp"
#include "player/wallet/player_wallet.hpp"
#include "rooms/weekly/weekly_expedition.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {
namespace {

/// How long the last chip's ring burst has the screen to itself.
constexpr float RevealDelaySeconds = 0.6F;

}  // namespace

void SoloVictory::CompleteSolo() {
  app.Runs().SaveGuestJournal();
  std::string notice = app.Runs().UnverifiedNotice();
  const bool unverified = !notice.empty();
  app.Runs().SubmitCloudRun();
  // A weekly board ends here: it gets no solo record, local quest progress or solo victory sheet
  // from this method.
  if (!app.activeWeek.empty()) {
    app.Weekly().CompleteWeekly();
    return;
  }
  // Must be read before Record changes the progress, or every medal and album would look as if it
  // had been earned already.
  const Standing before = CurrentStanding();
  const Core::SoloRecordResult result = Record();
  // Local quests count only campaign boards played off the cloud path; before.stars tells them
  // what the level had earned until now.
  if (result.recorded && !app.CloudPlay() && app.dailyDate.empty()) {
    const bool clean = !app.usedHint && app.dailyQuestAttemptPure;
    app.Quests().RecordLocalDailyCampaign(app.level, app.moves, clean, before.stars);
  }
  if (!app.progress.Save()) {
    // A failed save takes the place of the unverified notice, but the unverified flag keeps its
    // value and still silences medal news in RewardLine.
    notice = UnsavedVictoryNotice(app.progress.File().FailureReason());
  }
  if (!result.recorded) {
    Toast("Результат не записан. Вернись к открытому уровню.");
    return;
  }
  app.Sounds().PlaySound(true);
  // On the cloud path the local milestone coins are left out, because the server's grant comes
  // separately through ShowCampaignReward.
  PresentSoloVictory({.perfect = result.perfect,
                      .title = result.perfect ? "Идеальный толчок!" : "Все фишки дома!",
                      .moves = app.moves,
                      .par = app.level.par,
                      .reward = RewardLine(before, unverified),
                      .notice = std::move(notice)},
                     app.CloudPlay() ? 0 : result.milestoneCoins);
}

void SoloVictory::ShowCampaignReward(int coins) {
  // An empty optional never equals a run number, so with no victory waiting the coins are shown
  // directly. With 20 coins pending, a grant of 10 makes one receipt for 30.
  if (pendingVictoryRun == app.run) {
    pendingVictoryCoins += coins;
  } else {
    app.Receipts().BuildVictoryCoinReceipt(coins);
  }
}

SoloVictory::Standing SoloVictory::CurrentStanding() const {
  Standing standing;
  if (const Core::ExpeditionGroup* group = app.catalog.GroupFor(app.level)) {
    standing.albumEarned = app.progress.GetAlbum(*group).earned;
  }
  for (const Core::MedalProgress& medal : app.progress.GetMedals()) {
    if (medal.earned) {
      standing.medals.insert(medal.id);
    }
  }
  standing.stars = CompletionStars(app.progress.Best(app.level.id), app.level.par);
  return standing;
}

Core::SoloRecordResult SoloVictory::Record() {
  try {
    return app.progress.RecordSolo(app.level, app.moves, !app.usedHint, app.dailyDate);
  } catch (const std::invalid_argument&) {
    return {};  // Nothing caps the moves of a board, but a save holds only so many.
  }
}

std::string SoloVictory::RewardLine(const Standing& before, bool unverified) const {
  if (const Core::ExpeditionGroup* group = app.catalog.GroupFor(app.level)) {
    const Core::AlbumProgress album = app.progress.GetAlbum(*group);
    const std::string skin = SkinName(group->reward);
    // The album line comes before any medal news. An album that was already complete gets the
    // count again, not a second unlock message.
    return album.earned && !before.albumEarned
               ? fmt::format("Альбом собран идеально! Открыт образ «{}».", skin)
               : fmt::format("{}/10 идеальных решений до образа «{}».", album.perfect, skin);
  }
  // On the cloud path the medals are the server's, and it will not see this solution.
  if (unverified) {
    return "";
  }
  for (const Core::MedalProgress& medal : app.progress.GetMedals()) {
    // Only the first new medal in the list is named, even if one result earns several.
    if (medal.earned && !before.medals.contains(medal.id)) {
      return fmt::format("Новая медаль: «{}».", NeutralServerText(medal.title));
    }
  }
  return "";
}

void SoloVictory::PresentSoloVictory(Win win, int coins) {
  if (app.ReducedMotion() || app.Wallet().EquippedRingCosmetic() == Core::CosmeticId::RingClassic) {
    Show(win, coins);
    return;
  }
  // Both fields are set before the wait starts, so a server grant that arrives during it finds the
  // victory pending.
  pendingVictoryRun = app.run;
  pendingVictoryCoins = coins;
  Start(RevealSoloVictory(std::move(win)));
}

Routine SoloVictory::RevealSoloVictory(Win win) {
  const int run = app.run;
  // Time adds up by the ring effects' own delta: at 0.016 a frame the wait lasts about 38 frames.
  for (float waited = 0; waited < RevealDelaySeconds; waited += app.Rings().RingEffectDelta()) {
    co_await NextFrame();
    if (run != app.run) {
      // The fields may stay set here: the old run no longer matches app.run, and the next delayed
      // victory overwrites both.
      co_return;
    }
  }
  // Also after an undo, so that coins granted later are not held for a sheet that never comes.
  pendingVictoryRun.reset();
  const int coins = std::exchange(pendingVictoryCoins, 0);
  // An undo during the wait keeps the run but clears won, so the run check alone would still open
  // the sheet.
  if (app.won && app.IsSolo() && app.gameVisible) {
    Show(win, coins);
  }
}

void SoloVictory::Show(const Win& win, int coins) {
  app.WinSheet().ShowWin(win);
  if (coins > 0) {
    app.Receipts().BuildVictoryCoinReceipt(coins);
  }
}

}  // namespace Vusk::UI
