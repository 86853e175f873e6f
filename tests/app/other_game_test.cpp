#include "app/quelt/quelt_launcher.hpp"
#include "app/shell/navigator.hpp"
#include "tests/game_rig/game_test.hpp"

namespace Vusk::Testing {
namespace {

class OtherGame : public GameTest {
 protected:
  void SetUp() override {
    phone.device.environment["VUSK_OTHER_GAME"] = "other game; with no shell";
    phone.Launch();
    phone.ClearCampaign(7);
  }

  void StartASound() {
    phone.App().Navigation().PlayCurrentLevel();
    phone.Back();
  }
};

TEST_F(OtherGame, IsToldTheProgressAndHoldsTheAudioUntilThePlayerIsBack) {
  StartASound();
  phone.Press("HomeQueltJourneys");
  ASSERT_EQ(phone.device.launches.size(), 1);
  EXPECT_EQ(phone.device.launches[0].program, "other game; with no shell");
  EXPECT_EQ(phone.device.launches[0].arguments,
            (std::vector<std::string>{"vuskIntegrated=true", "soloCompleted=7", "queltExpedition=-1",
                                      "queltSoundEnabled=true"}));

  phone.GetHost().SetFocused(false);
  EXPECT_TRUE(phone.audio.paused);
  phone.GetHost().SetFocused(true);
  EXPECT_FALSE(phone.audio.paused);
}

TEST_F(OtherGame, AFailedOrUnconfiguredStartRestoresTheAudio) {
  phone.device.launchesSucceed = false;
  for (int attempt = 0; attempt < 2; ++attempt) {
    phone.App().toaster.Clear();
    StartASound();
    phone.App().Quelt().OpenQueltJourneys();
    EXPECT_EQ(phone.ToastText(), "Поход не открылся. Попробуй снова с главного экрана.");
    EXPECT_FALSE(phone.audio.paused);
    phone.device.environment.clear();
  }
  EXPECT_EQ(phone.device.launches.size(), 1);
}

TEST_F(OtherGame, IsRefusedForALockedBeaconAndInARoom) {
  UI::VuskApp& app = phone.App();
  app.Quelt().LaunchQueltJourney(1);
  EXPECT_EQ(phone.ToastText(), "Этот маяк откроется после 100 решённых уровней соло.");
  app.room.emplace();
  app.Quelt().OpenQueltJourneys();
  EXPECT_EQ(phone.ToastText(), "Сначала продолжи или покинь комнату с другим игроком.");
  EXPECT_TRUE(phone.device.launches.empty());
}

}  // namespace
}  // namespace Vusk::Testing
