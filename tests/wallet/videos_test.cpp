/*
 * Plays rewarded videos through the whole game against a test server, from the press on an offer
 * to the balance on the phone and on the server. The helpers chain: one opens the sheet and starts
 * the coin video, the next watches and closes it, and the last waits until the video interface is
 * free again. Faults are injected by request path, and kills, sign-outs and restarts are placed
 * between watching and payment to see that a reward is neither lost, paid twice nor given to
 * another player. Where a test must raise the advert's events itself, a scripted network replaces
 * the placeholder one.
 */
#include "app/play/solo_hints.hpp"
#include "player/saves/save_switcher.hpp"
#include "player/videos/ads/placeholder_adverts.hpp"
#include "player/videos/ads/vk_rewarded_client.hpp"
#include "player/videos/rewarded_videos.hpp"
#include "player/wallet/gift_sheet.hpp"
#include "tests/wallet/wallet_test.hpp"

namespace Vusk::Testing {
namespace {

// Despite their names, these buttons carry the offer both while it is enabled and while it is
// refused.
constexpr const char* CoinVideo = "RewardedCoinsUnavailable";
constexpr const char* HintVideo = "RewardedHintUnavailable";

/// A network whose adverts do nothing until the test raises their events.
struct ScriptedAdverts final : Ads::AdvertSdk {
  struct SilentAd final : Ads::IRewardedVideoBackend {
    void Load() override {}
    void Show() override {}
    void Dismiss() override {}
    void Dispose() override {}
  };

  // The client takes ownership of this object, so the events go to a variable of the test, which
  // must outlive the phone's use of it.
  explicit ScriptedAdverts(Ads::RewardedAdEvents& latest) : events(latest) {}
  void Initialize() override {}
  std::unique_ptr<Ads::IRewardedVideoBackend> CreateRewardedAd(std::uint32_t /*slotId*/,
                                                               Ads::RewardedAdEvents adEvents) override {
    // Each new advert replaces the events, so the test speaks to the latest attempt.
    events = std::move(adEvents);
    return std::make_unique<SilentAd>();
  }

  Ads::RewardedAdEvents& events;
};

class Videos : public CloudWalletTest {
 protected:
  void PressWhenOffered(const char* button) {
    anna.WaitFor("the offer of a video", [&] { return anna.Enabled(button); });
    anna.Press(button);
  }

  void StartCoinVideo() {
    anna.App().Gift().OpenDailyRewards();
    PressWhenOffered(CoinVideo);
  }

  void WatchToTheEnd() {
    // The button to return replaces the one that closes without a reward once the video has run
    // its length; one second is allowed on top.
    anna.WaitForText("Вернуться в игру", Ads::PlaceholderAdverts::VideoSeconds + 1);
    anna.Press("CloseAdvert");
    WaitForTheEnd();
  }

  void WaitForTheEnd() {
    // Forty seconds leave room for an advert that never answers, which the session gives up after
    // thirty.
    anna.WaitFor("the end of the video", [&] { return !anna.App().Videos().RewardedUiBusy(); }, 40);
    world.Frames();
  }

  [[nodiscard]] std::string Diagnostics() const { return anna.files.Read("/data/vusk-rewarded-diagnostics-v1.log"); }
};

TEST_F(Videos, TheDailyOnePaysOnlyWhenWatchedToTheEndAndOnlyOnce) {
  SignIn();
  StartCoinVideo();
  anna.WaitForText("Тестовое видео");
  // The home screen beneath the advert must not react while the video is on.
  EXPECT_FALSE(anna.Find("HomeQuests")->Get<Button>()->AcceptsInput());
  anna.Pause();
  // Ten seconds in the background must not count as watching: the button to close without a reward
  // has to be there still.
  world.Run(10);
  anna.Resume();
  anna.PressText("Закрыть без награды");
  WaitForTheEnd();
  EXPECT_EQ(anna.ToastText(), Ads::ClosedEarlyMessage);
  ExpectBalance({0, 0});

  // Closing early does not use up the daily offer, so the same button becomes available again.
  PressWhenOffered(CoinVideo);
  WatchToTheEnd();
  EXPECT_EQ(anna.TextOf("CoinPrize"), "+50");
  anna.PressText("Отлично");
  EXPECT_EQ(anna.TextOf(CoinVideo), "Сегодня уже получено");
  EXPECT_FALSE(anna.Enabled(CoinVideo));
  ExpectBalance({50, 0});
  EXPECT_NE(Diagnostics().find("stage=server_grant_ok value=50\n"), std::string::npos);
}

TEST_F(Videos, AHintIsShownForFreeRememberedAndVerifiedWithTheSolution) {
  UI::VuskApp& app = SignIn();
  anna.OpenLevel(1);
  anna.WaitFor("a free board", [&] { return !app.BoardBusy(); });
  app.Hints().RequestHint();
  PressWhenOffered(HintVideo);
  WatchToTheEnd();
  EXPECT_EQ(app.hintChip, app.level.solution.front());
  EXPECT_EQ(anna.ToastText(), "Подсказка за видео. Нажми на выделенную фишку.");

  // The refresh keeps the client busy, so the video offer is disabled when the sheet opens and
  // returns once the client is idle.
  app.Account().Refresh();
  app.Hints().RequestHint();
  EXPECT_FALSE(anna.Enabled(HintVideo));
  WaitUntilIdle();
  EXPECT_TRUE(anna.Enabled(HintVideo));
  // The same hint is repeated without a charge; the player owns none, and the final balance still
  // has zero hints.
  anna.Press("UseOwnedHint");
  EXPECT_EQ(anna.ToastText(), UI::HintRepeatedMessage);
  anna.SolveBoard();
  // The five coins come from the server, so they show that it accepted a clear made after a hint
  // from a video.
  anna.WaitFor("the first clear's coins", [&] { return BalanceOn(anna).coins > 0; });
  ExpectBalance({5, 0});
}

TEST_F(Videos, AWatchedVideoWhoseReportWasLostIsClaimedAfterARestart) {
  SignIn();
  // The report never reaches the server, so the video is watched but unpaid on both sides.
  anna.network.FailAlways("/api/ads/complete", Fault::LoseRequest());
  StartCoinVideo();
  WatchToTheEnd();
  // A second video is not offered while the reward of the first is unsettled.
  EXPECT_FALSE(anna.Enabled(CoinVideo));
  ExpectBalance({0, 0});

  anna.network.StopFailing();
  anna.Launch().Gift().OpenDailyRewards();
  WaitUntilIdle();
  // The name is that of a text button, "Button " followed by its title, so rewording the title
  // breaks this lookup.
  PressWhenOffered("Button Получить награду за просмотренное видео");
  anna.WaitForText("50 монет за этот день подтверждены сервером.");
  ExpectBalance({50, 0});
}

TEST_F(Videos, AReportLostBeforeASignOutWaitsForItsOwnPlayer) {
  SignIn();
  server.Register("boris");
  anna.network.FailAlways("/api/ads/complete", Fault::LoseRequest());
  StartCoinVideo();
  WatchToTheEnd();
  // The network works again before the sign-out, so only the rule that a reward belongs to its
  // player can hold the report back.
  anna.network.StopFailing();
  anna.App().Account().Logout();

  anna.SignIn("boris", ServerRig::Password);
  WaitUntilIdle();
  // The next player must not inherit the first one's unsettled reward, and can earn one of his
  // own.
  EXPECT_FALSE(anna.App().Account().HasPendingRewarded());
  StartCoinVideo();
  WatchToTheEnd();
  anna.WaitFor("Boris's coins", [&] { return server.WalletOf("boris").coins == 50; });
  EXPECT_EQ(server.WalletOf("anna").coins, 0);
  anna.App().Account().Logout();

  anna.SignIn("anna", ServerRig::Password);
  anna.App().Gift().OpenDailyRewards();
  WaitUntilIdle();
  PressWhenOffered("Button Получить награду за просмотренное видео");
  anna.WaitForText("50 монет за этот день подтверждены сервером.");
  // The first player's claim pays her alone; the other balance stays at 50.
  ExpectBalance({50, 0});
  EXPECT_EQ(server.WalletOf("boris").coins, 50);
}

TEST_F(Videos, AnInvitationLinkOpenedDuringAHintVideoLeavesTheRewardUnappliedAndTheInputFree) {
  UI::VuskApp& app = SignIn();
  LaunchSignedIn(boris, "boris");
  boris.App().CreateRoomRequested("coop", "Борис");
  boris.WaitFor("Boris's room", [&] { return boris.App().room.has_value(); });
  anna.OpenLevel(1);
  anna.WaitFor("a free board", [&] { return !app.BoardBusy(); });
  app.Hints().RequestHint();
  PressWhenOffered(HintVideo);
  anna.WaitForText("Тестовое видео");

  // The link replaces the board while the advert is still on top, so the hint, when earned,
  // belongs to a position that is gone.
  anna.OpenLink("https://vusk.example/join/" + boris.App().room->code);
  anna.WaitFor("the friend's room", [&] { return app.room && app.room->code == boris.App().room->code; });
  WatchToTheEnd();
  EXPECT_EQ(app.hintChip, UI::NoChip);
  EXPECT_EQ(anna.ToastText(), "Подсказка относится к прежнему положению поля.");
  EXPECT_NE(anna.SheetKind(), "hint-confirm");
  EXPECT_FALSE(app.Videos().RewardedUiBusy());
  // The join and the video overlap, and input must be free again once both are over.
  EXPECT_TRUE(anna.Find("IconButton Back")->Get<Button>()->AcceptsInput());
}

TEST_F(Videos, TheCoinsOfAVideoAreStillShownAfterAKillWithTheServerDown) {
  SignIn();
  StartCoinVideo();
  WatchToTheEnd();
  anna.PressText("Отлично");
  ExpectBalance({50, 0});

  anna.Kill();
  // The server stops before the launch, so the 50 coins can only come from what the phone has
  // stored.
  server.Stop();
  anna.Launch();
  EXPECT_EQ(BalanceOn(anna).coins, 50);
  server.Restart();
  anna.App().Account().Sync();
  WaitUntilIdle();
  EXPECT_TRUE(anna.App().Account().EconomyFresh());
  ExpectBalance({50, 0});
}

TEST_F(Videos, AVideoWatchedAsTheSessionEndsIsPaidAfterTheNextSignIn) {
  UI::VuskApp& app = SignIn();
  StartCoinVideo();
  anna.WaitForText("Тестовое видео");
  // Ends the session on the server with the app's own token, without telling the app, which learns
  // of it only when it next talks to the server.
  server.Post("/api/auth/logout", "{}", app.Account().Bearer());
  WatchToTheEnd();
  EXPECT_FALSE(app.HasAccount());
  EXPECT_TRUE(anna.Find("HomeQuests")->Get<Button>()->AcceptsInput());
  ExpectBalance({0, 0});

  anna.SignIn("anna", ServerRig::Password);
  app.Gift().OpenDailyRewards();
  WaitUntilIdle();
  PressWhenOffered("Button Получить награду за просмотренное видео");
  anna.WaitForText("50 монет за этот день подтверждены сервером.");
  ExpectBalance({50, 0});
}

TEST_F(Videos, AnAttemptCutShortByAKillMustBeCancelledFirst) {
  SignIn();
  StartCoinVideo();
  anna.WaitForText("Тестовое видео");
  // The attempt has been opened but neither completed nor cancelled, so after the launch it blocks
  // a new video until the player cancels it.
  anna.Kill();
  anna.Launch().Gift().OpenDailyRewards();
  WaitUntilIdle();
  EXPECT_FALSE(anna.Enabled(CoinVideo));
  PressWhenOffered("Button Отменить незавершённую загрузку видео");
  PressWhenOffered(CoinVideo);
}

TEST_F(Videos, BackBeforeTheAttemptCancelsItAndSigningOutEndsAVideoAtOnce) {
  UI::VuskApp& app = SignIn();
  // The one second delay holds back the answer, so Back is pressed before any advert has been
  // requested; the missing log stage confirms it.
  anna.network.FailNext("/api/ads/attempt", Fault::Delay(1));
  StartCoinVideo();
  anna.Back();
  WaitForTheEnd();
  EXPECT_EQ(anna.ToastText(), Ads::CancelledMessage);
  EXPECT_FALSE(app.Account().HasPendingRewarded());
  EXPECT_EQ(Diagnostics().find("sdk_request"), std::string::npos);

  StartCoinVideo();
  anna.WaitForText("Тестовое видео");
  app.Account().Logout();
  // Four frames are allowed, far less than the video has left, so the sign-out itself must end it.
  world.Frames(4);
  EXPECT_FALSE(anna.Shows("Тестовое видео"));
  EXPECT_TRUE(anna.Find("HomeQuests")->Get<Button>()->AcceptsInput());
}

TEST_F(Videos, ANetworkThatFailsReleasesTheAttemptAndALateRewardStillPays) {
  Ads::RewardedAdEvents ad;
  // Registered by hand because this test builds its own host instead of using the usual sign-in
  // helper.
  server.Register("anna");
  anna.Start([&](Host& host) {
    host.Add<Ads::VkRewardedClient>(std::make_unique<ScriptedAdverts>(ad), "1.0");
    host.Add<UI::VuskApp>();
  });
  anna.SignIn("anna", ServerRig::Password);
  const auto play = [&](const std::function<void()>& script) {
    StartCoinVideo();
    // Until the client is busy, the events are empty or belong to the previous attempt, so the
    // script has to wait.
    anna.WaitFor("the advert", [&] { return anna.App().Videos().Client().Busy(); });
    script();
    WaitForTheEnd();
  };
  // The script that does nothing relies on the loading timeout to end the attempt.
  const std::pair<std::function<void()>, std::string> failures[] = {
      {[&] { ad.loadFailed(3, "bridge: no fill"); }, "Нет доступных видео"},
      {[] {}, Ads::TimedOutMessage},
      {[&] { anna.Back(); }, Ads::CancelledMessage},
      {[&] {
         ad.loaded();
         ad.failedToShow();
       },
       "Не удалось показать видео. Попробуйте ещё раз."},
  };
  // Each round begins by pressing the offer again, so a failure that kept its attempt open would
  // also stop the next round.
  for (const auto& [script, message] : failures) {
    play(script);
    EXPECT_EQ(anna.ToastText(), message);
    EXPECT_EQ(anna.SheetKind(), "daily-rewards");
    EXPECT_FALSE(anna.App().Account().HasPendingRewarded());
  }
  // The colon and the spaces of "bridge: no fill" each become an underscore, since the log drops
  // stage names that contain spaces.
  EXPECT_NE(Diagnostics().find("stage=bridge__no_fill "), std::string::npos);
  ExpectBalance({0, 0});

  // The report is delayed by two seconds so that the confirmation message stays up long enough to
  // be seen.
  anna.network.FailNext("/api/ads/complete", Fault::Delay(2));
  play([&] {
    ad.loaded();
    ad.dismissed();
    // The reward comes 0.2 seconds after the dismissal, inside the time the session still waits
    // for it.
    world.Run(0.2);
    ad.rewarded();
    anna.WaitForText("Подтверждаем награду…", 1);
  });
  ExpectBalance({50, 0});
}

TEST_F(Videos, TheSheetSaysWhyNoneIsOffered) {
  const auto expectRefusal = [&](const char* reason) {
    anna.App().Gift().OpenDailyRewards();
    anna.WaitForText(reason);
    EXPECT_FALSE(anna.Enabled(CoinVideo)) << reason;
  };
  UI::VuskApp& app = SignIn();
  anna.network.FailAlways("/api/ads/status", Fault::Answer(503));
  expectRefusal("Рекламные награды сейчас недоступны.");
  world.Run(25);
  // Two requests in all after 25 seconds: the failed status is asked for again, but not on every
  // frame.
  EXPECT_EQ(anna.network.Sent("/api/ads/status").size(), 2U);
  anna.network.StopFailing();

  // The room is set directly, without joining one, and is cleared below so that it cannot hide the
  // next reason.
  app.room = Networking::RoomSnapshot{.status = "playing"};
  expectRefusal("Просмотр добровольный.");
  app.room.reset();
  app.Saves().SwitchGuestPractice();
  expectRefusal("Для награды за видео войди в аккаунт");
  // Changed before the launch so that the new app starts as a release build.
  anna.build.development = false;
  anna.Launch();
  expectRefusal("Видео за награду доступно в Android-версии.");
}

}  // namespace
}  // namespace Vusk::Testing
