/*
 * Synthesises each cue and measures the raw samples, so that a sound that is too long, too quiet,
 * clipped or clicking fails a test and not an ear. The helpers reduce a range of samples to one
 * number: a peak, an energy, a loudness in decibels or a rate of sign changes. One test holds each
 * cue to fixed limits, the next compares the cues in pairs, and the last pins the bytes of an
 * encoded wave file.
 */
#include "authoring/sound/cues.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

#include "authoring/sound/wave_file.hpp"

namespace Vusk::Authoring {
namespace {

constexpr std::size_t Millisecond = SampleRate / 1000;

double Peak(const Samples& samples, std::size_t first, std::size_t count) {
  double peak = 0;
  for (std::size_t index = first; index < first + count; ++index) {
    peak = std::max(peak, std::abs(samples[index]));
  }
  return peak;
}

double Energy(const Samples& samples, std::size_t first, std::size_t count) {
  const double* begin = samples.data() + first;
  return std::inner_product(begin, begin + count, begin, 0.0);
}

// Slides a 150 ms window in 5 ms steps and turns the highest mean square into decibels; a mean
// square of 0.02 gives about -17. Samples shorter than the window would give minus infinity.
double LoudestDecibels(const Samples& samples) {
  constexpr std::size_t Window = 150 * Millisecond;
  double loudest = 0;
  for (std::size_t first = 0; first + Window <= samples.size(); first += 5 * Millisecond) {
    loudest = std::max(loudest, Energy(samples, first, Window) / Window);
  }
  return 10 * std::log10(loudest);
}

/// How often the wave changes sign: a rough measure of pitch.
double Brightness(const Samples& samples) {
  double crossings = 0;
  for (std::size_t index = 1; index < samples.size(); ++index) {
    // A sample of exactly zero makes both products zero, so 1, 0, -1 counts no crossing.
    crossings += samples[index - 1] * samples[index] < 0 ? 1 : 0;
  }
  return crossings / static_cast<double>(samples.size());
}

double Ratio(double one, double other) {
  return std::max(one, other) / std::min(one, other);
}

TEST(Cues, AreShortEvenlyLoudAndNeitherClipNorClick) {
  for (const Cue& cue : Cues()) {
    SCOPED_TRACE(cue.name);
    const Samples samples = Synthesise(cue.sound);
    // This has to stop the test: below it, the window needs 150 ms and the size has a millisecond
    // subtracted from it, unsigned.
    ASSERT_GE(samples.size(), 150 * Millisecond);
    EXPECT_LE(samples.size(), 1500 * Millisecond);
    EXPECT_NEAR(LoudestDecibels(samples), -17, 1.5);
    EXPECT_LT(Peak(samples, 0, samples.size()), 0.9);
    EXPECT_LT(Peak(samples, 0, Millisecond / 4), 0.01);
    EXPECT_LT(Peak(samples, samples.size() - Millisecond, Millisecond), 0.001);
    Samples steps(samples.size());
    // The first step is the first sample itself, so a jump out of silence counts too.
    std::adjacent_difference(samples.begin(), samples.end(), steps.begin());
    EXPECT_LT(Peak(steps, 0, steps.size()), 0.3);
  }
}

TEST(Cues, DifferInLengthOrPitch) {
  std::vector<std::pair<std::string, Samples>> earlier;
  for (const Cue& cue : Cues()) {
    const Samples samples = Synthesise(cue.sound);
    for (const auto& [name, other] : earlier) {
      const double lengths = Ratio(static_cast<double>(samples.size()), static_cast<double>(other.size()));
      // Either difference is enough: lengths 1.05 apart pass if the brightness is 1.3 apart.
      EXPECT_GT(std::max(lengths, Ratio(Brightness(samples), Brightness(other))), 1.2) << cue.name << ", " << name;
    }
    earlier.emplace_back(cue.name, samples);
  }
}

TEST(WaveFile, HoldsSixteenBitMonoSamples) {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes inside the literal. Three samples of two bytes make a data
  // size of 6, and -2 is clamped to -1 before it is scaled to -32767.
  EXPECT_EQ(EncodeWave({0, 1, -2}),
            "RIFF\x2a\0\0\0WAVE"
            "fmt \x10\0\0\0\1\0\1\0\xc0\x5d\0\0\x80\xbb\0\0\2\0\x10\0"
            "data\6\0\0\0\0\0\xff\x7f\x01\x80"s);
}

}  // namespace
}  // namespace Vusk::Authoring
