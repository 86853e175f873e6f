/*
 * Checks what the player sees, feels and hears on a board: chips at home, arrival bursts, equipped
 * looks, vibration and generated tones. The board tests share a fixture with level 20 open and
 * advance simulated time, watching nodes appear, change and vanish. Node references turn false on
 * destruction, which is how the end of a burst is observed. The tone tests need no phone and
 * compare samples with formulas written out here.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "app/board/board_presentation.hpp"
#include "app/feedback/haptic_feedback.hpp"
#include "app/feedback/tones.hpp"
#include "app/shell/navigator.hpp"
#include "tests/game_rig/game_test.hpp"

namespace Vusk::Testing {
namespace {

using namespace Core::CosmeticId;

class Presentation : public GameTest {
 protected:
  void SetUp() override {
    phone.Launch();
    phone.OpenLevel(20);
  }

  /// The stage of a burst on the board's second cell.
  Ref<Node> StartBurst(const char* effect) {
    UI::VuskApp& app = phone.App();
    // The burst is started directly, without a move. The id 9001 names the stage, so the lookup
    // finds this burst and not one from a chip of the level.
    app.Start(app.Presentation().ArrivalEffect({{0, 1}, 9001}, effect));
    return phone.Find("ArrivalEffects/Arrival 9001");
  }
};

TEST_F(Presentation, OnlyAChipThatArrivesFreeOnItsOwnMarkIsAtHome) {
  // Tapping the middle chip pushes one neighbour home, another onto a goal of a different mark, and unchains a third.
  phone.App().Navigation().PlaySolo({.id = 1,
                                     .size = 5,
                                     .chips = {{{2, 2}, 1}, {{2, 3}, 2}, {{2, 1}, 3}, {{1, 2}, 4, "push", 1}},
                                     .goals = {{2, 2}, {2, 4}, {2, 0, 2}, {1, 2}}});
  world.Frames();
  // Chip 1 starts on its goal and counts. Chip 4 also stands on a goal but is chained, so the
  // count is 1 of 4 and it has no ring. Nothing has arrived yet, hence no effects.
  EXPECT_TRUE(phone.Shows("1 / 4"));
  EXPECT_TRUE(phone.Find("Chip 4/ChipChain"));
  EXPECT_FALSE(phone.Find("Chip 4/GoalRing"));
  EXPECT_FALSE(phone.Find("ArrivalEffects"));

  phone.TapChip(1);
  // Chip 2 is pushed to 2,4 and chip 4 loses its chain, which makes three with chip 1. Chip 3
  // lands on 2,0, a goal of mark 2 that it does not match, so it gets no ring.
  EXPECT_TRUE(phone.Shows("3 / 4"));
  EXPECT_FALSE(phone.Find("Chip 4/ChipChain"));
  EXPECT_FALSE(phone.Find("Chip 3/GoalRing"));
  EXPECT_EQ(phone.Find("Cell 2,4")->Get<UI::VuskGraphic>()->GetColor(), phone.App().palette.goalSoft);
  EXPECT_EQ(phone.Find("Cell 2,0")->Get<UI::VuskGraphic>()->GetColor(), phone.App().palette.cellColor);
  // The two bursts belong to chips 2 and 4. Chip 1 was at home before the tap and does not burst
  // again.
  EXPECT_EQ(phone.Find("ArrivalEffects")->ChildCount(), 2);
  EXPECT_LT(Distance(phone.Find("Arrival 2")->WorldPosition(), phone.Find("Chip 2")->WorldPosition()), 0.01);
}

TEST_F(Presentation, EachRingPlaysItsOwnBurstAndClearsItAway) {
  // An unknown ring id is expected to play the starlight burst, so its row repeats those numbers.
  const struct {
    const char* effect;
    const char* part;
    int parts;
    double seconds;
  } bursts[] = {{RingClassic, "EchoRing", 4, 0.48},        {RingVolcano, "WarmSmoke", 74, 1.35},
                {RingStarlight, "ParticleTrail", 52, 1.5}, {"ring_unheard_of", "ParticleTrail", 52, 1.5},
                {RingSupernova, "NovaRay", 49, 1.8},       {RingStorm, "Lightning", 15, 1.85}};
  for (const auto& [effect, part, parts, seconds] : bursts) {
    SCOPED_TRACE(effect);
    const Ref<Node> stage = StartBurst(effect);
    // The checks bracket the end of the burst: it must be complete 0.05 seconds before its stated
    // length and gone 0.05 seconds after. For the classic ring that is 0.43 and 0.53 seconds.
    world.Run(seconds - 0.05);
    ASSERT_TRUE(stage);
    EXPECT_TRUE(stage->Find(part));
    EXPECT_EQ(stage->ChildCount(), parts);
    world.Run(0.1);
    EXPECT_FALSE(stage);
  }
}

TEST_F(Presentation, ABurstOutlastsAPauseAndAResizeButNotItsBoard) {
  const Ref<Node> stage = StartBurst(RingSupernova);
  phone.Pause();
  // A supernova lasts 1.8 seconds, so ten seconds would have ended it if its time ran on during
  // the pause. It is hidden meanwhile, not removed.
  world.Run(10);
  EXPECT_EQ(stage->Enclosing<CanvasGroup>()->alpha, 0);
  phone.Resume();
  phone.Resize(360, 640);
  world.Frames();
  EXPECT_EQ(stage->Enclosing<CanvasGroup>()->alpha, 1);
  EXPECT_LT(Distance(stage->WorldPosition(), phone.Find("Cell 0,1")->WorldPosition()), 0.01);
  // The board is 328 wide before the resize and 312 after it, and the running burst must shrink in
  // the same ratio, to about 0.951.
  EXPECT_NEAR(stage->Scale().x, 312.0 / 328, 0.001);

  // Little of the burst has been played by now, so it is leaving the board that removes it and not
  // its own end.
  phone.Back();
  world.Frames();
  EXPECT_FALSE(stage);
}

TEST_F(Presentation, ChipsBreatheUntilMotionIsReduced) {
  Core::SaveData& save = phone.App().progress.Data();
  const Ref<Node> chip = phone.Find("Impulse")->Parent();
  phone.Wear(ChipPulse);
  world.Frames();
  const Vec2 first = chip->Scale();
  world.Run(0.2);
  EXPECT_NE(chip->Scale(), first);

  // The flag is changed in the save itself, and the next frame must already show the chip at rest:
  // exact unit scale and the plain palette colour, with nothing left from the middle of a breath.
  save.reducedMotion = true;
  world.Frames();
  EXPECT_EQ(chip->Scale(), Vec2(1, 1));
  EXPECT_EQ(chip->Find<UI::VuskGraphic>("Face")->GetColor(), phone.App().palette.chipColor);
}

TEST_F(Presentation, TheBoardWearsTheEquippedLookAndShape) {
  phone.Wear(ChipSolar);
  phone.Wear(ShapeHex);
  phone.Press("Action Заново");
  const Ref<Node> chip = phone.Find("Impulse")->Parent();
  EXPECT_EQ(chip->Find<UI::VuskGraphic>("Face")->Shape(), UI::VuskShape::ChipHex);
  EXPECT_TRUE(chip->Find("EpicChip chip_solar/SolarCorona"));
}

TEST_F(Presentation, APulseTooSoonAfterAnotherIsDropped) {
  // The requests come three frames apart and two get through: the second is too close to the
  // first, while the third is six frames after it. A dropped pulse therefore does not restart the
  // waiting time.
  for (int pulse = 0; pulse < 3; ++pulse) {
    phone.App().Haptics().HapticPulse();
    world.Frames(3);
  }
  EXPECT_EQ(phone.device.vibrations.size(), 2);
}

TEST(Tones, AreAudibleAndFadeOutWithoutAClick) {
  // The lengths are notes × seconds × 24,000 samples: 1 × 0.12 gives 2,880, 3 × 0.14 gives 10,080
  // and 4 × 0.08 gives 7,680.
  for (const auto& [sound, length] :
       {std::pair(UI::Tone(false), 2880), std::pair(UI::Tone(true), 10080), std::pair(UI::StartJingle(), 7680)}) {
    SCOPED_TRACE(sound->name);
    ASSERT_EQ(sound->samples.size(), length);
    EXPECT_NEAR(std::ranges::max(sound->samples), 0.14, 0.025);
    EXPECT_NEAR(sound->samples.back(), 0, 0.001);
  }
}

TEST(Tones, PlayTheirNotesWithTheirEnvelopes) {
  using std::numbers::pi;
  // A sample u seconds into a note of f hertz, t seconds into the clip.
  using Voice = std::function<double(double f, double t, double u, double note)>;
  // The phase follows clip time t while the volume follows note time u, so the volume starts full
  // at each note and falls in a straight line to zero.
  const Voice fading = [](double f, double t, double u, double note) {
    return 0.15 * std::sin(2 * pi * f * t) * std::clamp(1 - u / note, 0.0, 1.0);
  };
  // This voice rises over 6 milliseconds, or 144 samples, then decays along a curve. A quieter
  // overtone at twice the frequency is mixed in.
  const Voice bell = [](double f, double t, double u, double note) {
    const double attack = std::clamp(u / 0.006, 0.0, 1.0);
    const double decay = std::pow(std::clamp(1 - u / note, 0.0, 1.0), 1.3);
    return attack * decay * (std::sin(2 * pi * f * t) + 0.2 * std::sin(4 * pi * f * t)) * 0.13;
  };
  const struct {
    Sound sound;
    const char* name;
    std::vector<double> notes;
    double noteSeconds;
    Voice voice;
  } cases[] = {
      {UI::Tone(false), "Tap", {360}, 0.12, fading},
      {UI::Tone(true), "Victory", {523.25, 659.25, 783.99}, 0.14, fading},
      {UI::StartJingle(), "Level start", {392.00, 587.33, 783.99, 1174.66}, 0.08, bell},
  };
  for (const auto& [sound, name, notes, noteSeconds, voice] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(sound->name, name);
    ASSERT_EQ(sound->sampleRate, 24000);
    // The product is rounded because 0.14 and 0.08 have no exact binary form and truncation could
    // lose a sample.
    ASSERT_EQ(sound->samples.size(), std::lround(static_cast<double>(notes.size()) * noteSeconds * 24000));
    for (std::size_t i = 0; i < sound->samples.size(); ++i) {
      const double t = static_cast<double>(i) / 24000;
      // Sample 3,600 of the victory clip is at t = 0.15, so it falls in note 1 (659.25 Hz) at u =
      // 0.01. The minimum keeps the index inside the list should the division round up at the very
      // end.
      const double note = std::min(std::floor(t / noteSeconds), static_cast<double>(notes.size() - 1));
      const double u = t - note * noteSeconds;
      ASSERT_NEAR(sound->samples[i], voice(notes[static_cast<std::size_t>(note)], t, u, noteSeconds), 1e-5)
          << "sample " << i;
    }
  }
}

}  // namespace
}  // namespace Vusk::Testing
