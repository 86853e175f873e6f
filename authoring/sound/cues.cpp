/*
 * Puts together the named sounds, each from tones and in some cases noises, with all values
 * written into nested initialisers. One helper makes each sound and Cues pairs it with its name;
 * nothing is kept between calls.
 */
#include "authoring/sound/cues.hpp"

namespace Vusk::Authoring {
namespace {

using enum Timbre;

// All cues share the key of C, so that those which overlap in a battle do not clash.
constexpr double G3 = 196.00;
// Equal temperament in hertz, with the A below A5 at 440. An octave doubles the number: 261.63 for
// C4, 523.25 for C5, 1046.50 for C6.
constexpr double C4 = 261.63;
// The minor third above C, which darkens Thud and FallingMinor; the other thirds here are the
// major E.
constexpr double EFlat4 = 311.13;
constexpr double G4 = 392.00;
constexpr double C5 = 523.25;
constexpr double E5 = 659.26;
constexpr double G5 = 783.99;
// The only note here that is in neither the C major nor the C minor chord.
constexpr double A5 = 880.00;
constexpr double C6 = 1046.50;
constexpr double E6 = 1318.51;

// The values go by position, so only trailing ones can be left out.
Sound TwoStepsOnStone() {
  return {.tones = {{{0, 0.11}, Wood, G4, 0.8, 0.9}, {{0.09, 0.15}, Wood, C5, 1, 0.9}},
          .noises = {{{0, 0.16, 0.04}, 700, 1300, 0.15}}};
}

Sound GatheringShimmer() {
  return {.tones = {{{0, 0.5, 0.22}, Pure, C5, 1, 2},
                    {{0.04, 0.46, 0.22}, Pure, G5, 0.4, 2},
                    {{0.28, 0.36}, Bell, E6, 0.45}}};
}

// Only G and C sound here; without a third the chord is neither major nor minor.
Sound RingingWard() {
  return {.tones = {{{0, 0.3, 0.03}, Pure, G3, 0.7, 1.5},
                    {{0.03, 0.55, 0.02}, Bell, G4},
                    {{0.03, 0.5, 0.02}, Bell, C5, 0.6}}};
}

Sound Bolt() {
  return {.tones = {{{0.02, 0.36, 0.015}, Horn, A5, 1, 0.22}}, .noises = {{{0, 0.24, 0.03}, 1900, 800, 0.5}}};
}

Sound Thud() {
  return {.tones = {{{0, 0.3}, Horn, G3, 1, 0.35}, {{0, 0.1}, Wood, EFlat4, 0.4, 0.7}},
          .noises = {{{0, 0.14}, 1500, 400, 0.7}}};
}

Sound Whiff() {
  return {.tones = {{{0.04, 0.22, 0.05}, Pure, E5, 0.25, 0.6}}, .noises = {{{0, 0.3, 0.08}, 1700, 450}}};
}

// The horn climbs G4, C5, E5 to G5, and the last four tones together make a C major chord.
Sound Fanfare() {
  return {.tones = {{{0, 0.24, 0.015}, Horn, G4},
                    {{0.12, 0.24, 0.015}, Horn, C5},
                    {{0.24, 0.24, 0.015}, Horn, E5},
                    {{0.38, 0.95, 0.02}, Horn, G5, 0.7},
                    {{0.38, 0.95, 0.03}, Horn, C4, 0.4},
                    {{0.38, 0.95}, Bell, E5, 0.35},
                    {{0.5, 0.85}, Bell, C6, 0.35}}};
}

// Goes down the C minor chord, G4, E flat, C4, with a low G3 under the last note.
Sound FallingMinor() {
  return {.tones = {{{0, 0.45, 0.03}, Horn, G4},
                    {{0.22, 0.45, 0.03}, Horn, EFlat4},
                    {{0.46, 0.75, 0.04}, Horn, C4, 0.9, 0.98},
                    {{0.46, 0.75, 0.06}, Pure, G3, 0.4}}};
}

Sound ShipsBell() {
  return {.tones = {{{0, 0.45}, Bell, E5, 0.9}, {{0.17, 0.65}, Bell, E5}}};
}

Sound Tick() {
  return {.tones = {{{0, 0.18}, Wood, A5}}};
}

// The opening notes of Fanfare, G, C and E, an octave higher.
Sound ClearingChime() {
  return {.tones = {{{0, 0.35}, Bell, G5, 0.8}, {{0.08, 0.4}, Bell, C6, 0.9}, {{0.16, 0.55}, Bell, E6}}};
}

Sound Wind() {
  return {.tones = {{{0.1, 0.7, 0.25}, Pure, G4, 0.1, 1.4}},
          .noises = {{{0, 0.75, 0.28}, 280, 1200}, {{0.25, 0.75, 0.18}, 1000, 240, 0.7}}};
}

}  // namespace

// Builds every sound anew on each call. The names are plain text that nothing here compares, so a
// duplicate would go unnoticed.
std::vector<Cue> Cues() {
  return {
      {"CupMove", TwoStepsOnStone()},
      {"CupFocus", GatheringShimmer()},
      {"CupShield", RingingWard()},
      {"CupStrike", Bolt()},
      {"CupHit", Thud()},
      {"CupMiss", Whiff()},
      {"CupVictory", Fanfare()},
      {"CupDefeat", FallingMinor()},
      {"CupRound", ShipsBell()},
      {"CupCountdown", Tick()},
      {"StormClear", ClearingChime()},
      {"StormGust", Wind()},
  };
}

}  // namespace Vusk::Authoring
