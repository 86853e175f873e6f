/*
 * Checks the hand-over from this app to a separate program started through the device. A
 * successful start passes the player's progress as arguments and leaves the audio paused until
 * focus returns; a failed one shows a toast, resumes the audio and logs the error's type. The
 * fixture configures the program through an environment variable and clears seven levels, which is
 * where the reported progress comes from.
 */
#include "app/quelt/quelt_launcher.hpp"
#include "app/shell/navigator.hpp"
#include "tests/game_rig/game_test.hpp"

namespace Vusk::Testing {
namespace {

class OtherGame : public GameTest {
 protected:
  void SetUp() override {
    // The value contains spaces and a semicolon so that the test can see it arrive whole as the
    // program name, neither split nor interpreted.
    phone.device.environment["VUSK_OTHER_GAME"] = "other game; with no shell";
    phone.Launch();
    phone.ClearCampaign(7);
  }

  /// One that is still playing when the player, back at home, presses what comes next.
  void StartASound() {
    phone.App().Navigation().PlayCurrentLevel();
    phone.Back();
    constexpr int SampleRate = 24000;
    // 24,000 zero samples at 24,000 per second make one second of silence, long enough to be still
    // playing at the launch.
    phone.audio.PlayOneShot(MakeSound("Held", SampleRate, std::vector<float>(SampleRate)), 1);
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

TEST_F(OtherGame, AFailedUnconfiguredOrBrokenStartRestoresTheAudioAndLogsTheErrorsType) {
  // The steps build on one another, so their order matters: launchesSucceed stays false from the
  // first step, and the third has to set the variable again because the second cleared it.
  const std::function<void()> breaks[] = {
      [this] { phone.device.launchesSucceed = false; },
      [this] { phone.device.environment.clear(); },
      [this] {
        phone.device.startThrows = true;
        phone.device.environment["VUSK_OTHER_GAME"] = "other game";
      },
  };
  const char* const logged[] = {"std::runtime_error", "std::runtime_error", "Vusk::Testing::DeviceFault"};
  for (std::size_t attempt = 0; attempt < std::size(breaks); ++attempt) {
    breaks[attempt]();
    // Old toasts and warnings are cleared so that an earlier attempt cannot satisfy the checks of
    // this one.
    phone.App().toaster.Clear();
    phone.log.warnings.clear();
    StartASound();
    phone.App().Quelt().OpenQueltJourneys();
    EXPECT_EQ(phone.ToastText(), "Поход не открылся. Попробуй снова с главного экрана.") << attempt;
    EXPECT_FALSE(phone.audio.paused) << attempt;
    EXPECT_EQ(phone.log.warnings,
              std::vector<std::string>{std::string("Quelt activity launch failed: ") + logged[attempt]})
        << attempt;
  }
  // The first and third attempts are recorded, the third even though the device throws; the second
  // finds no program to start.
  EXPECT_EQ(phone.device.launches.size(), 2) << "an unconfigured start never reaches the device";
}

TEST_F(OtherGame, IsRefusedForALockedBeaconAndInARoom) {
  UI::VuskApp& app = phone.App();
  app.Quelt().LaunchQueltJourney(1);
  EXPECT_EQ(phone.ToastText(), "Этот маяк откроется после 100 решённых уровней соло.");
  // An empty room is enough for the refusal, whatever its mode or status.
  app.room.emplace();
  app.Quelt().OpenQueltJourneys();
  EXPECT_EQ(phone.ToastText(), "Сначала продолжи или покинь комнату с другим игроком.");
  EXPECT_TRUE(phone.device.launches.empty());
}

}  // namespace
}  // namespace Vusk::Testing
