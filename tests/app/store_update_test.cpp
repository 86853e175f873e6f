/*
 * Checks when the game offers a newer store version and what it tells the player otherwise. A test
 * either names the store's version in the device environment before launch, or swaps in a store
 * that keeps the reply callbacks so that the test can answer late or not at all. Requests start by
 * themselves or from the settings sheet, and the outcome appears as a sheet, a status line or a
 * toast. Timing tests rely on the difference between running the world and merely advancing its
 * clock.
 */
#include "app/menus/settings_sheet.hpp"
#include "app/store/store_update_check.hpp"
#include "core/policies/store_update_policy.hpp"
#include "tests/game_rig/game_test.hpp"

namespace Vusk::Testing {
namespace {

using Core::StoreUpdatePolicy;
using Reply = std::function<void(UI::StoreUpdateInfo)>;

// Version 2 counts as newer here, while a store that reports 1 leads to no offer.
constexpr UI::StoreUpdateInfo NewerBuild{.availableVersionCode = 2, .availability = StoreUpdatePolicy::UpdateAvailable};

/// Leaves every answer to the test.
class SilentStore final : public UI::StoreUpdateService {
 public:
  explicit SilentStore(std::vector<Reply>& replies) : unanswered(replies) {}

  // Drops the failure callback and keeps the other, so a request stays open until the test calls
  // it or the game gives up.
  void RequestUpdateInfo(std::function<void()> /*failed*/, Reply succeeded) override {
    unanswered.push_back(std::move(succeeded));
  }

 private:
  std::vector<Reply>& unanswered;
};

class StoreUpdate : public GameTest {
 protected:
  void LaunchWithStoreVersion(const char* version) {
    phone.device.environment["VUSK_STORE_VERSION"] = version;
    phone.Launch();
  }
  void LaunchWithSilentStore() {
    phone.Launch().StoreUpdates().InitializeStoreUpdates(std::make_unique<SilentStore>(requests));
  }
  void CheckFromSettings() {
    phone.App().SettingsMenu().OpenSettings();
    phone.Press("CheckStoreUpdates");
    world.Frames(2);
  }

  std::vector<Reply> requests;
};

TEST_F(StoreUpdate, IsOfferedOnceOnAQuietHomeScreenAndAgainOnRequest) {
  LaunchWithStoreVersion("2");
  phone.OpenLevel(1);
  // An update is available, but an open level is no place for the offer; it appears only after the
  // return home.
  world.Run(3);
  EXPECT_EQ(phone.SheetKind(), "");
  phone.Back();
  phone.WaitForSheet("store-update", 0.1);

  phone.Press("StoreUpdateLater");
  // Even a full check interval later, a declined offer does not come back by itself. The settings
  // still bring it up.
  world.clock.Advance(UI::StoreUpdateCheck::StoreUpdateCheckInterval);
  world.Run(1);
  EXPECT_EQ(phone.SheetKind(), "");

  CheckFromSettings();
  // With launches failing, both addresses are tried: the store's deep link first, then the web
  // address as the fallback.
  phone.device.launchesSucceed = false;
  phone.Press("OpenRuStoreUpdate");
  EXPECT_EQ(phone.device.openedUrls,
            (std::vector<std::string>{StoreUpdatePolicy::StoreDeepLink, StoreUpdatePolicy::StoreUrl}));
}

TEST_F(StoreUpdate, AManualCheckSaysWhyThereIsNoOffer) {
  const struct {
    const char* version;
    bool development;
    const char* status;
  } cases[] = {{"1", true, "В RuStore нет более новой версии."},
               {"soon", true, "Не удалось проверить."},
               {"2", false, "Для проверки открой RuStore на Android."}};
  for (const auto& [version, development, status] : cases) {
    phone.build.development = development;
    LaunchWithStoreVersion(version);
    CheckFromSettings();
    EXPECT_TRUE(phone.Shows(status)) << status;
  }
}

TEST_F(StoreUpdate, ASilentStoreTimesOutInRunningTimeAndItsLateReplyIsIgnored) {
  LaunchWithSilentStore();
  CheckFromSettings();
  phone.Back();
  phone.Pause();
  // A minute passes while the game is paused and must not count. The time-out then falls between
  // 11 and 12.5 s of running time.
  world.clock.Advance(60);
  phone.Resume();
  world.Run(11);
  EXPECT_EQ(phone.ToastText(), "");
  world.Run(1.5);
  EXPECT_EQ(phone.ToastText(), "RuStore не ответил. Проверку можно повторить в настройках.");

  // The request has already been given up, so even a reply with a newer version opens nothing.
  requests.at(0)(NewerBuild);
  world.Frames(2);
  EXPECT_EQ(phone.SheetKind(), "");
}

TEST_F(StoreUpdate, AResumeWithoutAPauseLeavesTheTimeOutWhereItWas) {
  LaunchWithSilentStore();
  world.Run(30);
  CheckFromSettings();
  phone.Back();
  // Resumes without a pause before it. If the 30 s already played were taken for paused time, the
  // time-out would move beyond the 12.5 s run below.
  phone.App().StoreUpdates().SetStoreUpdatesPaused(false);
  world.Run(12.5);
  EXPECT_EQ(phone.ToastText(), "RuStore не ответил. Проверку можно повторить в настройках.");
}

TEST_F(StoreUpdate, ARequestOutlivedByTheGameIsNotAnswered) {
  LaunchWithSilentStore();
  CheckFromSettings();
  phone.App().StoreUpdates().DestroyStoreUpdates();
  // Calls back after the teardown. The sheet keeps its "checking" text, which shows that the reply
  // no longer reaches the game.
  requests.at(0)(NewerBuild);
  world.Frames(2);
  EXPECT_EQ(phone.SheetKind(), "settings");
  EXPECT_TRUE(phone.Shows("Проверяем RuStore…"));
}

TEST_F(StoreUpdate, AManualCheckJoinsTheAutomaticOne) {
  LaunchWithSilentStore();
  world.Run(2.5);
  CheckFromSettings();
  // The automatic check is already under way after 2.5 s, so the manual one must add no second
  // request. The assertion also guards the index below.
  ASSERT_EQ(requests.size(), 1);
  requests[0](NewerBuild);
  EXPECT_EQ(phone.SheetKind(), "store-update");
}

}  // namespace
}  // namespace Vusk::Testing
