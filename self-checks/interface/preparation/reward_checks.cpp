// Rewards that are on offer, claimed or shown: none pays unless it is due, and none disturbs the screen beneath it.
#include "app/play/solo_hints.hpp"
#include "app/play/victory_sheet.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "player/quests/daily_quests.hpp"
#include "player/rewards/reward_receipts.hpp"
#include "player/videos/rewarded_videos.hpp"
#include "player/wallet/gift_sheet.hpp"
#include "self-checks/interface/kit/suite_kit.hpp"
#include "self-checks/interface/preparation/stages.hpp"

namespace Vusk::QA::PreparationValidation {
namespace {

// Looked up below the safe root and not in the sheet, because the receipt must lie outside the
// victory panel.
constexpr const char* FirstClearLayer = "FirstClearRewardLayer";
// Used as a prefix, which is why it ends in a space: the rest of each coin's name may vary.
constexpr const char* FlyingCoin = "FlyingCoin ";
// The amount given to the receipt for display. The checks demand that drawing it leaves the wallet
// as it was.
constexpr int FirstClearPrize = 5;

/// All that taking a hint would change.
struct Attempt {
  Core::WalletBalance wallet;
  // The puzzle state as a key, so a changed board shows up as a different string.
  std::string position;
  int moves = 0;
  bool usedHint = false;
  bool pure = false;

  static Attempt Of(const VuskApp& app) {
    return {Balance(app), Core::PuzzleEngine::StateKey(app.state), app.CurrentMoves(), app.usedHint,
            app.dailyQuestAttemptPure};
  }
  // Compares all the fields, so one added to the struct joins the checks by itself, provided that
  // Of fills it in.
  bool operator==(const Attempt&) const = default;
};

// Tries the disabled video offer in two ways, then declines the hint. After each, the attempt must
// equal the one taken before the sheet was opened, and the confirmation sheet must survive the
// refused offer.
Routine CheckRewardedHint(VuskApp& app, std::string destination, Attempt before) {
  app.Hints().RequestHint();
  co_await NextFrame();
  const Ref<Button> video = app.sheets.Content()->Find<Button>("RewardedHintChoice/RewardedHintUnavailable");
  Require(!app.Videos().RewardedVideoAvailable() && !video->IsInteractable(), "rewarded hint is enabled without SDK");

  TapRefusing(app, video, FirstText(video));
  video->Invoke();  // As no finger can: the offer itself must refuse, not only its button.
  co_await NextFrame();
  Require(app.sheets.IsOpen("hint-confirm") && Attempt::Of(app) == before,
          "unavailable rewarded hint altered wallet, board or assistance");
  co_await Capture(app, destination, "v012-hint-sources-disabled.png");

  co_await Press(app, "Пока сам");
  Require(!app.sheets.IsOpen() && Attempt::Of(app) == before, "hint cancellation changed state");
}

// The balance comes from before the hint stage, so coins or hints that leaked there would fail
// here as well.
Routine CheckRewardedCoins(VuskApp& app, std::string destination, Core::WalletBalance before) {
  app.Gift().OpenDailyRewards();
  co_await NextFrame();
  const Ref<Node> offer = app.sheets.Content()->Find("DailyRewardedCoins");
  const Ref<Button> video = offer->Find<Button>("RewardedCoinsUnavailable");
  Require(CountTexts(offer, "50 монет", Match::Anywhere) > 0 && !video->IsInteractable(),
          "daily 50-coin preparation is missing or active");

  TapRefusing(app, video, FirstText(video));
  video->Invoke();  // As no finger can: the offer itself must refuse, not only its button.
  co_await NextFrame();
  Require(Balance(app) == before, "disabled daily video granted resources");
  // The scroll is moved and the layout settled before the picture is taken, so that the capture
  // shows the new position.
  app.sheets.Scroll()->SetNormalizedPosition(0);
  ForceLayout(app);
  co_await Capture(app, destination, "v012-daily-video-disabled.png");
  app.sheets.CloseOverlay();
}

/// The victory sheet's size and the places of its buttons, as they were when this was made.
class VictoryLayout {
 public:
  // Must be made while the victory sheet is open and before any receipt, since whatever it
  // measures now is what CheckStable later accepts.
  explicit VictoryLayout(const VuskApp& game) : app(game) {
    ForceLayout(app);
    size = panel->Size();
    for (const Ref<Button>& button : app.sheets.Content()->All<Button>()) {
      places.emplace_back(button, button->GetNode().WorldPosition());
    }
  }

  void CheckStable() const {
    // Without this a shift still waiting for layout would go unseen, and the old places would be
    // compared with themselves.
    ForceLayout(app);
    Require(HoldsSteady(size, panel->Size()), "late reward stretched victory dialog");
    for (const auto& [button, place] : places) {
      // A button that has gone or been hidden fails too, not only one that has moved.
      Require(button && button->IsActiveInHierarchy() && HoldsSteady(place, button->WorldPosition()),
              "late reward displaced victory actions");
    }
  }

 private:
  const VuskApp& app;
  // Initialised from app, so it must stay declared after it: members are initialised in the order
  // of their declaration.
  const Ref<Node> panel = app.sheets.Panel();
  Vec2 size;
  std::vector<std::pair<Ref<Node>, Vec2>> places;
};

// Follows one receipt through its life, looking at it about 0.22, 0.95 and 2.2 seconds after it is
// built (0.22 + 0.73 + 1.25). The victory sheet is compared with the same first measurement each
// time, so a slow drift would add up and show.
Routine CheckFlyingReceipt(VuskApp& app, std::string destination, VictoryLayout victory) {
  const int coins = Balance(app).coins;
  co_await Seconds(1.05);
  app.Receipts().BuildVictoryCoinReceipt(FirstClearPrize);
  co_await Seconds(0.22);
  const Ref<Node> layer = app.safeRoot->Find(FirstClearLayer);
  // The layer must hold the prize, lie outside the sheet's panel so that it takes no part in its
  // layout, and let taps through to the buttons beneath.
  Require(HasChildren(layer, {"FirstClearPrize"}) && !layer->IsWithin(app.sheets.Panel()) &&
              !layer->Get<CanvasGroup>()->blocksPointer,
          "first-clear receipt participates in modal layout or blocks input");
  victory.CheckStable();
  // The balance was read before the receipt was built, so a coin paid by merely drawing it would
  // show here.
  Require(Balance(app).coins == coins, "receipt renderer granted coins a second time");
  co_await Capture(app, destination, "v012-late-first-clear-banner.png");

  co_await Seconds(0.73);
  Require(layer && FirstNamed<RawImage>(layer, FlyingCoin, Match::Prefix), "late receipt has no animated coins");
  victory.CheckStable();
  co_await Capture(app, destination, "v012-first-clear-flying-coins.png");
  co_await Seconds(1.25);
  victory.CheckStable();
}

Routine CheckStillReceipt(VuskApp& app, std::string destination, VictoryLayout victory) {
  app.progress.Data().reducedMotion = true;
  app.Receipts().BuildVictoryCoinReceipt(FirstClearPrize);
  // The same moment at which the animated receipt had coins in the air (0.22 + 0.73), so finding
  // none is not a matter of looking too early.
  co_await Seconds(0.95);
  const Ref<Node> layer = app.safeRoot->Find(FirstClearLayer);
  Require(layer && !HoldsNameBeginning(layer, FlyingCoin), "reduced motion still flies coins");
  victory.CheckStable();
  co_await Capture(app, destination, "v012-first-clear-reduced-motion.png");
  co_await Seconds(0.95);
  app.progress.Data().reducedMotion = false;
}

}  // namespace

Routine CheckAdChoices(VuskApp& app, std::string destination) {
  app.Navigation().PlayCurrentLevel();
  co_await NextFrame();
  // One snapshot serves both offers, taken once the level is on screen and before either sheet is
  // opened.
  const Attempt before = Attempt::Of(app);
  co_await CheckRewardedHint(app, destination, before);
  co_await CheckRewardedCoins(app, destination, before.wallet);
}

Routine CheckQuestCards(VuskApp& app, std::string destination) {
  app.Quests().OpenDailyQuests();
  co_await NextFrame();
  for (const std::string id : {"campaign_stars", "human_race", "perfect_streak"}) {
    Require(HasChildren(app.sheets.Content()->Find("Quest " + id), {"QuestProgress"}),
            "quest progress card missing: " + id);
    // Holds because the suite starts with fresh quests. The stage raises the star count itself
    // further down.
    Require(!ClaimButton(app, id)->IsInteractable(), "incomplete quest claim enabled: " + id);
  }
  Require(CountTexts(app.sheets.Content(), "00:00 МСК", Match::Anywhere) > 0, "quest calendar reset missing");
  co_await Capture(app, destination, "v012-daily-quests.png");

  // Progress is written straight into the save, with no level solved, and the sheet is opened
  // again to show it.
  app.progress.Data().dailyQuests.campaignStars = 15;
  app.Quests().OpenDailyQuests();
  co_await NextFrame();
  Require(ClaimButton(app, "campaign_stars")->IsInteractable(), "completed quest cannot be claimed");
  // Worked out before the press. From the suite's 20000 coins and 4 hints, which the ad stage must
  // leave alone, the claim has to end at 20030 and 5.
  const Core::WalletBalance paid = Plus(Balance(app), 30, 1);
  PressButton(app, ClaimButton(app, "campaign_stars"), "Quest campaign_stars");
  co_await NextFrame();
  Require(app.sheets.IsOpen("reward-receipt") && Balance(app) == paid, "15-star UI claim has wrong balanced reward");

  co_await Press(app, "Отлично");
  // Closing the receipt leads back to the quest sheet, so the button examined here is the one on
  // the card shown after the claim.
  Require(!ClaimButton(app, "campaign_stars")->IsInteractable(), "claimed quest can be claimed twice");
  Require(Balance(app) == paid, "quest reward changed on receipt return");
  app.sheets.CloseOverlay();
}

Routine CheckLateVictoryReward(VuskApp& app, std::string destination) {
  app.progress.Data().reducedMotion = false;
  app.Navigation().PlayCurrentLevel();
  co_await NextFrame();
  // The sheet is opened with a made-up perfect result, moves equal to par, instead of by solving
  // the level. That leaves the moment of the late receipt to the stage.
  app.WinSheet().ShowWin(
      {.kind = "solo", .perfect = true, .title = "Все фишки дома!", .moves = app.level.par, .par = app.level.par});
  co_await NextFrame();
  Require(FindButton(app.sheets.Content(), "Дальше") && FindButton(app.sheets.Content(), "На главную"),
          "victory actions missing");

  // Measured once, before the first receipt, and passed by value to both stages, so both are held
  // to the undisturbed sheet.
  const VictoryLayout victory(app);
  co_await CheckFlyingReceipt(app, destination, victory);
  co_await CheckStillReceipt(app, destination, victory);
  app.sheets.CloseOverlay();
}

}  // namespace Vusk::QA::PreparationValidation
