/*
 * Runs the daily quests on two paths: in cloud play the account's server supplies them and grants
 * claims, otherwise the save does so on the device. Showing, fetching and claiming first check
 * that the feed still follows the source in use, and a change resets the presentation before the
 * new source begins. The update drives fetches, the home badge and the open sheet. Successful
 * claims of both paths meet in one routine that shows the receipt.
 */
#include "player/quests/daily_quests.hpp"

#include "account/account_client.hpp"
#include "app/screen_kit.hpp"
#include "base/text_or.hpp"
#include "core/economy/local_daily_quests.hpp"
#include "player/rewards/reward_receipts.hpp"
#include "player/wallet/player_wallet.hpp"
#include "rooms/client/room_client.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {
namespace {

constexpr double BadgeIntervalSeconds = 1;

bool IsFullHumanRace(const Networking::RoomSnapshot& room) {
  using namespace Networking;
  const auto ranToTheEnd = [](const RoomPlayer& player) {
    // The phase alone is not enough: the player must also have completed the full number of levels
    // and have a finish time.
    return player.phase == RoomStatus::Finished && player.completed == RaceLevels && player.finishedAt > 0;
  };
  return room.duelType == DuelType::Race && room.matchStatus == RoomStatus::Finished &&
         room.finishReason == FinishReason::Completed && room.totalLevels == RaceLevels && room.players.size() == 2 &&
         std::ranges::all_of(room.players, ranToTheEnd);
}

}  // namespace

void DailyQuests::InitializeDailyQuests() {
  // This only marks a fetch as due; a later update sends it once the client is free.
  subscriptions.push_back(app.Account().Verified.Subscribe([this](const auto& /*progression*/) { feed.FetchSoon(); }));
  subscriptions.push_back(app.Account().SignedOut.Subscribe([this] { ResetDailyQuestPresentation(); }));
  NormalizeLocalQuests();
}

void DailyQuests::DestroyDailyQuests() {
  subscriptions.clear();
  flights.CancelQuestRewardFlights();
}

void DailyQuests::UpdateDailyQuests() {
  // Comes first, so that the steps below work with the current source and not with one just left.
  EnsureDailyQuestContext();
  feed.DropExpiredSnapshot();
  UpdateOnlinePresence();
  if (host.Time() >= nextQuestBadgeUpdate) {
    nextQuestBadgeUpdate = host.Time() + BadgeIntervalSeconds;
    RefreshHomeQuestBadge();
  }
  // While a game is visible, the server is asked only if the quest sheet is open.
  if ((!app.gameVisible || sheet.IsOpen()) && feed.CanAskServer() && feed.FetchDue()) {
    RefreshDailyQuests();
  }
  if (!sheet.IsOpen()) {
    return;
  }
  // Rebuilding comes before the sheet's own update, so that the countdown and buttons refreshed
  // there belong to the present day and source.
  if (sheet.IsOutdated()) {
    OpenDailyQuests();
  }
  sheet.Update();
}

void DailyQuests::OpenDailyQuests() {
  RefreshHomeQuestBadge();
  sheet.Open();
  // The due test also stops a loop: a failed fetch reopens a sheet without cards, which leads back
  // here, and without the test it could ask again at once.
  if (!feed.CurrentDailyQuestView() && !app.Account().QuestsBusy() && feed.FetchDue()) {
    RefreshDailyQuests();
  }
}

void DailyQuests::RefreshDailyQuests() {
  EnsureDailyQuestContext();
  feed.Fetch([this](bool changed) {
    RefreshHomeQuestBadge();
    // Cards that would look the same are left alone. A sheet without cards is rebuilt in any case,
    // so that it can show why the fetch failed.
    if (changed || !sheet.ShowsCards()) {
      ReopenSheet();
    }
  });
}

int DailyQuests::ClaimableDailyQuestCount() {
  EnsureDailyQuestContext();
  return CountClaimableQuests(feed.CurrentDailyQuestView());
}

void DailyQuests::ClaimDailyQuest(const Core::DailyQuestItem& item) {
  EnsureDailyQuestContext();
  if (app.CloudPlay()) {
    app.Account().ClaimQuest(item.id, ClaimCompletion());
    // The rebuild does not wait for the reply, so the sheet can show the claim as pending.
    ReopenSheet();
  } else {
    ClaimLocalQuest(item);
  }
}

void DailyQuests::RetryDailyQuestClaim() {
  EnsureDailyQuestContext();
  app.Account().RetryQuestClaim(ClaimCompletion());
}

void DailyQuests::BuildHomeQuestIndicator(const Ref<Button>& button, const Ref<Node>& slot) {
  shortcut.Build(button, slot);
  RefreshHomeQuestBadge();
}

void DailyQuests::RefreshHomeQuestBadge() {
  EnsureDailyQuestContext();
  shortcut.Show(feed.CurrentDailyQuestView());
}

void DailyQuests::BuildOnlinePresence(const Ref<Node>& parent) {
  onlinePresenceText = ui.Label(parent, "", 12, palette.muted, 18)->SetAlign(Align::MiddleRight).SetRichText();
  onlinePresenceText->GetNode().SetName("ApproximateOnlineCount");
}

void DailyQuests::RecordLocalDailyCampaign(const Core::Level& level, int moves, bool clean, int previousBestStars) {
  // Only campaign levels played on the local path count, and not while a daily date or an active
  // week is set.
  if (app.CloudPlay() || !app.catalog.IsCampaign(level) || !app.dailyDate.empty() || !app.activeWeek.empty()) {
    return;
  }
  NormalizeLocalQuests();
  // The last argument needs both conditions: with a par of 8, a clean result in 9 moves is passed
  // as false.
  Core::LocalDailyQuests::Campaign(app.progress.Data().dailyQuests, level.id,
                                   Core::ProgressStore::Stars(moves, level.par), previousBestStars,
                                   clean && moves <= level.par);
}

void DailyQuests::RecordDailyHumanRace(const Networking::RoomSnapshot& snapshot) {
  if (!IsFullHumanRace(snapshot)) {
    return;
  }
  if (app.CloudPlay()) {
    feed.FetchSoon();  // The server has counted it.
    return;
  }
  NormalizeLocalQuests();
  Core::LocalDailyQuestProgress& today = app.progress.Data().dailyQuests;
  // One race fills the count. If the same finished room is reported again, nothing is added and
  // nothing is saved.
  if (today.humanRaces <= 0 && !Contains(today.raceRooms, snapshot.code)) {
    today.raceRooms.push_back(snapshot.code);
    today.humanRaces = 1;
    app.progress.Save();
  }
}

void DailyQuests::EnsureDailyQuestContext() {
  if (!feed.IsCurrent()) {
    // Reset clears the source name, so Begin must follow it to store the new one. The raised epoch
    // also silences replies still awaited for the old source.
    ResetDailyQuestPresentation();
    feed.Begin();
  }
}

void DailyQuests::ResetDailyQuestPresentation() {
  feed.Reset();
  nextQuestBadgeUpdate = 0;
  flights.CancelQuestRewardFlights();
  // The shortcut is emptied directly. RefreshHomeQuestBadge would check the context, find the
  // source name just cleared and come back here without end.
  shortcut.Show(std::nullopt);
}

void DailyQuests::UpdateOnlinePresence() {
  if (onlinePresenceText) {
    const int online = app.Rooms().OnlineCount();
    // A negative count stands for an unknown number and leaves the line blank.
    onlinePresenceText->SetText(online < 0 ? "" : fmt::format("В сети ≈ <color=#B7E879>{}</color>", online));
  }
}

void DailyQuests::ReopenSheet() {
  sheets.Rebuild(QuestSheet::Kind, [this] { OpenDailyQuests(); });
}

void DailyQuests::ClaimLocalQuest(const Core::DailyQuestItem& item) {
  // The day may have turned since the card was built, so the progress is brought up to date before
  // the claim is judged.
  NormalizeLocalQuests();
  Core::SaveData& save = app.progress.Data();
  const auto reward = Core::LocalDailyQuests::Claim(save.dailyQuests, save.economy, item.id, app.UtcMillis());
  if (!reward) {
    OpenDailyQuests();
    return;
  }
  // Saved before anything is shown, so the receipt never announces a reward that exists in memory
  // alone.
  app.progress.Save();
  app.Wallet().RefreshEconomyUi();
  PresentDailyQuestReward(save.dailyQuests.date, item.id, *reward, item.title);
}

Networking::Completion DailyQuests::ClaimCompletion() {
  return feed.WhileCurrent(std::bind_front(&DailyQuests::OnDailyQuestClaimed, this));
}

void DailyQuests::OnDailyQuestClaimed(bool success, const std::string& message) {
  EnsureDailyQuestContext();
  const std::optional<Networking::QuestClaimReceipt> receipt = feed.AcceptClaim(success);
  app.Wallet().RefreshEconomyUi();
  RefreshHomeQuestBadge();
  // A receipt for a reward claimed earlier skips the presentation and ends in the plain message
  // below.
  if (receipt && receipt->claimed && !receipt->alreadyClaimed) {
    const Core::DailyQuestSnapshot* quests = app.Account().DailyQuests();
    // The title is looked up by id among the account's present quests; if the quest is no longer
    // there, the receipt goes without one.
    const auto* quest = quests ? FindBy(quests->items, &Core::DailyQuestItem::id, receipt->questId) : nullptr;
    PresentDailyQuestReward(receipt->date, receipt->questId, receipt->reward, quest ? quest->title : "");
    return;
  }
  ReopenSheet();
  Toast(TextOr(message, success ? "Награда получена." : "Не удалось получить награду."));
}

void DailyQuests::PresentDailyQuestReward(const std::string& date, const std::string& id, Core::QuestReward reward,
                                          const std::string& title) {
  // A reset does not empty this set, so leaving an account and returning to it does not present
  // the same reward again.
  if (presentedQuestRewards.insert(fmt::format("{}:{}:{}", feed.DailyQuestSource(), date, id)).second) {
    app.Receipts().ShowRewardReceipt("Задание выполнено", reward.coins, reward.hints, NeutralServerText(title),
                                     [this] { OpenDailyQuests(); });
    flights.AnimateDailyQuestReward(reward.coins, reward.hints);
  }
}

}  // namespace Vusk::UI
