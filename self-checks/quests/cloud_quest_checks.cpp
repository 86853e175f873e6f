// An account earns two rewards with verified solutions, and is paid and shown each of them exactly once.
#include "account/account_client.hpp"
#include "app/play/board_play.hpp"
#include "base/scope_exit.hpp"
#include "core/economy/local_daily_quests.hpp"
#include "player/saves/save_switcher.hpp"
#include "self-checks/harness/fixtures.hpp"
#include "self-checks/harness/isolation.hpp"
#include "self-checks/harness/refusal.hpp"
#include "self-checks/inspect/daily_quests.hpp"
#include "self-checks/interface/kit/suite_kit.hpp"
#include "self-checks/quests/quest_reward_validation.hpp"
#include "self-checks/quests/reward_rules.hpp"

namespace Vusk::QA::QuestRewardValidation {
namespace {

using MobileUiValidation::PressLabel;

// A loopback port on which nothing is expected to listen, so a request fails at the transport
// without leaving the machine.
constexpr const char* DeadOrigin = "http://127.0.0.1:1";
constexpr const char* Summary =
    "Four real verified campaign replays -> real server star/streak progress. New confirmed 30+1 receipt animates "
    "coins and hints. Duplicate callback and server alreadyClaimed receipt do not animate/pay. Guest/cloud mode switch "
    "refreshes availability. Failed loopback transport preserves pending command and does not animate; real confirmed "
    "retry grants/animates90 once. Empty retry/background refresh do not animate. Disposable loopback account only.";

// One account's run from four solved levels to an empty quest list. The steps must be called in
// the order of CheckCloud, because each expects the rewards of those before it: counted from the
// starting wallet, 20 coins after the levels, 50 and a hint after the stars, 140 and a hint after
// the streak.
class CloudRun {
 public:
  CloudRun(VuskApp& game, std::string folder) : app(game), destination(std::move(folder)) {}

  Routine EarnRewards() {
    // Levels 52 to 55 are four first clears at five coins each, which gives the twenty demanded
    // below. A level this account had already cleared would break that sum.
    for (int id = 52; id <= 55; ++id) {
      co_await Solve(id);
    }
    Require(HasGained(20, 0), "four authentic first clears must grant twenty coins");

    app.Navigation().ShowHome();
    Require(co_await RefreshFinds(2), "cloud verified quest progress did not expose two rewards");
    Badge(app, 2);
    co_await Seconds(2);
  }

  Routine ClaimStars() {
    co_await ClaimOnServer("campaign_stars");
    // The levels gave 20 coins and the star reward adds 30 and one hint, so the totals are 50 and
    // 1. The receipt must also be a first payment, not a repeat.
    Require(!account.Busy() && app.sheets.IsOpen("reward-receipt") && HoldsNewReceipt() && HasGained(50, 1),
            "confirmed server star reward receipt is wrong");
    lastClaim->Check("The star reward's claim");
    co_await Seconds(0.92);
    Flights(app, true, true, 8);
    Badge(app, 1);
    Capture(app, destination, "v012-cloud-quest-coins-hints.png");
    co_await Seconds(1.4);
    PressLabel(app, "Отлично");
  }

  // Repeats the claim in two ways: first the success callback alone, then a full request that the
  // server itself has to recognise as already paid. Neither may animate, and the total stays at 50
  // coins and 1 hint.
  Routine ClaimStarsAgain() {
    Inspect(quests).OnDailyQuestClaimed(true, "QA duplicate callback");
    co_await Seconds(0.4);
    Require(!FlightLayer(app), "duplicate successful callback animated again");

    co_await ClientIdle();  // A reply still on its way would undo the forgery.
    ForgetClaimOf("campaign_stars");
    co_await ClaimOnServer("campaign_stars");
    co_await Seconds(0.4);
    const Networking::QuestClaimReceipt* receipt = account.LastQuestClaimReceipt();
    Require(!account.Busy() && receipt != nullptr && receipt->alreadyClaimed && !FlightLayer(app) && HasGained(50, 1),
            "server alreadyClaimed receipt animated or paid twice");
    // The star reward counts as claimed again after the server's answer, which leaves the streak
    // as the one still to be had.
    Badge(app, 1);
  }

  Routine VisitGuestPath() {
    app.Saves().SwitchGuestPractice();
    co_await NextFrame();
    const UI::QuestView guestView = Core::LocalDailyQuests::View(app.progress.Data().dailyQuests, app.UtcMillis());
    // As a guest the count must agree with the quests of the local save, and the server's snapshot
    // must no longer pass as confirmed.
    Require(!Inspect(quests).SnapshotConfirmed() &&
                quests.ClaimableDailyQuestCount() == UI::CountClaimableQuests(guestView),
            "guest switch retained cloud availability");

    app.Saves().SwitchCloudPractice();
    co_await NextFrame();
    Require(co_await RefreshFinds(1), "cloud return did not refresh owner-bound availability");
    Badge(app, 1);
  }

  Routine ClaimStreakOffline() {
    // Lets requests to the real server finish before the origin is swapped, so that they do not
    // mix with the failure staged here.
    co_await ClientIdle();
    // exchange installs the dead origin and hands the real one to the closure in a single step.
    // The guard puts it back when the routine ends, even if a check throws, so RetryClaim reaches
    // the real server.
    const ScopeExit reconnect(
        [this, origin = std::exchange(account.apiOrigin, DeadOrigin)] { account.apiOrigin = origin; });
    co_await ClaimOnServer("perfect_streak", 25);
    // The command must remain pending with no receipt, and the coins must stay at 50 above the
    // start, with none of the streak's 90 paid yet.
    Require(!account.Busy() && account.HasPendingQuestClaim() && account.LastQuestClaimReceipt() == nullptr &&
                Balance(app).coins == start.coins + 50 && !FlightLayer(app),
            "failed claim animated/granted or lost retry command");
  }

  Routine RetryClaim() {
    const RefusalWatch retry(app);
    quests.RetryDailyQuestClaim();
    co_await Until([this] { return !account.Busy(); }, 30);
    // The 90 coins come on top of the earlier 50, making 140. The hint count stays at 1, which is
    // why coins are expected to fly below and hints are not.
    Require(!account.Busy() && !account.HasPendingQuestClaim() && HoldsNewReceipt() && HasGained(140, 1),
            "real confirmed retry did not grant exactly ninety coins");
    retry.Check("The streak reward's retry");
    co_await Seconds(0.47);
    Flights(app, true, false, 7);
    Badge(app, 0);
    Capture(app, destination, "v012-cloud-quest-confirmed-retry.png");
    co_await Seconds(1.4);
    PressLabel(app, "Отлично");
  }

  Routine CheckNothingIsLeft() {
    // The retry has just cleared the pending claim, so this call has nothing to send and must
    // change nothing.
    quests.RetryDailyQuestClaim();
    co_await Seconds(0.4);
    Require(!FlightLayer(app) && HasGained(140, 1), "empty retry animated or changed resources");

    quests.RefreshDailyQuests();
    co_await Until([this] { return !account.QuestsBusy(); }, 25);
    Require(!account.QuestsBusy() && !FlightLayer(app), "background refresh animated a reward");
    app.Navigation().ShowHome();
    Badge(app, 0);
  }

 private:
  // Plays a campaign level by tapping the catalogue's solution on the real board, then waits until
  // the server has accepted it. The taps go through the game's own play, so it is the game that
  // records and sends the moves.
  Routine Solve(int id) {
    app.Navigation().LoadCampaign(id);
    Require(co_await BoardSettles(app, 30) && app.CurrentLevelId() == id, "cloud quest ticket timeout");
    for (const int chipId : LevelOf(app.catalog, id).solution) {
      // The board must settle before each tap, since a chip tapped too early could be ignored and
      // the rest of the solution would no longer fit.
      Require(co_await BoardSettles(app), "cloud quest input timeout");
      app.Play().TapChip(chipId);
      co_await Seconds(0.3);
    }
    // An empty queue alone does not prove success. The level must also appear among the account's
    // clean results, which is what makes the solution count as verified.
    const auto verified = [this, id] {
      const Networking::AccountProgression* progression = account.Progression();
      return account.PendingCount() == 0 && progression != nullptr &&
             FindBy(progression->client.cleanBest, &Core::BestEntry::id, id) != nullptr;
    };
    Require(co_await Until(verified, 45), "authentic cloud quest solution not verified");
  }

  RoutineOf<bool> RefreshFinds(int claimable) {
    quests.RefreshDailyQuests();
    // Not a coroutine itself: it returns the waiting routine, so the lambda copies claimable,
    // which would be gone by the time the condition is tested.
    return Until([this, claimable] { return !account.QuestsBusy() && quests.ClaimableDailyQuestCount() == claimable; },
                 30);
  }

  /// The cards take no presses during the game's own background refresh, which a slow machine can still be in.
  Routine ClientIdle() {
    co_await Until([this] { return !account.Busy() && !account.QuestsBusy(); }, 30);
  }

  Routine ClaimOnServer(std::string questId, double seconds = 30) {
    co_await ClientIdle();
    // The watch starts after the idle wait and just before the press, so it covers this claim and
    // not earlier traffic. The seconds given below are an upper limit; the wait ends as soon as
    // the account is no longer busy.
    lastClaim.emplace(app);
    Claim(app, questId);
    co_await Until([this] { return !account.Busy(); }, seconds);
  }

  /// Makes the client believe that the reward is still to be had, so that only the server can refuse it.
  void ForgetClaimOf(const std::string& questId) {
    // Works on a copy, or on an empty snapshot if the account has none, and then hands the whole
    // of it back to the account.
    Core::DailyQuestSnapshot forged =
        account.DailyQuests() != nullptr ? *account.DailyQuests() : Core::DailyQuestSnapshot();
    for (Core::DailyQuestItem& item : forged.items) {
      // Clears the flag for the named quest alone. Forgetting campaign_stars leaves a claimed
      // perfect_streak claimed, and an unclaimed one unclaimed.
      item.claimed = item.claimed && item.id != questId;
    }
    account.SetDailyQuests(std::move(forged));
  }

  [[nodiscard]] bool HoldsNewReceipt() const {
    return account.LastQuestClaimReceipt() != nullptr && !account.LastQuestClaimReceipt()->alreadyClaimed;
  }

  // An exact comparison of coins and hints with the starting wallet, so paying too much fails as
  // surely as paying too little.
  [[nodiscard]] bool HasGained(int coins, int hints) const { return Balance(app) == Plus(start, coins, hints); }

  VuskApp& app;
  // This and the members below are initialised from app, which therefore has to be declared before
  // them.
  Networking::AccountClient& account = app.Account();
  UI::DailyQuests& quests = app.Quests();
  const std::string destination;
  // Read once, when the run is made, so the object must exist before the first level is solved.
  const Core::WalletBalance start = Balance(app);
  /// Made as the last claim was pressed.
  std::optional<RefusalWatch> lastClaim;
};

}  // namespace

Routine CheckCloud(VuskApp& app, std::string destination) {
  // Three conditions must hold together before anything is played or claimed: a signed-in account,
  // a server on this machine and the explicit flag. The run spends the account's first clears and
  // rewards, which this code does not give back.
  Require(app.HasAccount() && IsLoopbackOrigin(app.Account().apiOrigin) && app.host.Arguments().Has(CloudFlag),
          "cloud reward QA requires disposable loopback smoke account and explicit flag");
  ReceiptValidation(app);

  CloudRun run(app, destination);
  co_await run.EarnRewards();
  co_await run.ClaimStars();
  co_await run.ClaimStarsAgain();
  co_await run.VisitGuestPath();
  co_await run.ClaimStreakOffline();
  co_await run.RetryClaim();
  co_await run.CheckNothingIsLeft();
  DeclarePassed(app, JoinPath(destination, CloudPassFile), Summary, "VUSK_V012_QUEST_REWARDS_CLOUD_PASSED");
}

}  // namespace Vusk::QA::QuestRewardValidation
