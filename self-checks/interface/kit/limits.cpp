/*
 * Judges sizes, colours, scales and positions that the suites have already measured. Each function
 * depends on its arguments alone and touches no scene; the hint arrow and lock rules also draw on
 * Contrast. Some bounds pass at the limit itself and others do not, so the choice between > and >=
 * is part of the rule.
 */
#include "self-checks/interface/kit/limits.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>

#include "self-checks/interface/kit/measures.hpp"

namespace Vusk::QA {

bool Breathes(float smallest, float largest) {
  return largest - smallest > 0.018F;
}

bool CaretShows(Color color, float width) {
  return color.a > 0.9F && width >= 2;
}

bool ClearsKeyboard(float bottom, float keyboard) {
  return bottom >= keyboard;
}

bool StaysPut(Vec2 before, Vec2 after) {
  return Distance(before, after) < 0.1F;
}

bool HoldsSteady(Vec2 before, Vec2 after) {
  return Distance(before, after) < 0.2F;
}

bool ReadsOnGold(Color ink, Color gold) {
  return ink.r < 0.3F && ink.g < 0.4F && gold.r > 0.85F && gold.g > 0.8F;
}

bool HintArrowStandsOut(Color arrow, Color backing) {
  return arrow.r > 0.9F && arrow.g > 0.9F && Contrast(arrow, backing) >= 7;
}

bool ShowsVariedColours(std::span<const Color> colours) {
  // Rounding merges shades that eight bits cannot tell apart: 0.5 and 0.501 both become 128. Alpha
  // counts too, and at least eight distinct results are needed.
  const auto eightBit = [](float channel) { return std::lround(255 * Clamp01(channel)); };
  std::set<std::array<long, 4>> distinct;
  for (const Color& colour : colours) {
    distinct.insert({eightBit(colour.r), eightBit(colour.g), eightBit(colour.b), eightBit(colour.a)});
  }
  return distinct.size() > 7;
}

bool LockStandsOut(Color badge, Color lock) {
  return Contrast(badge, lock) >= 4.5;
}

bool PulsesAt(float scale) {
  return std::abs(scale - 1) > 0.0001F;
}

// Dividing by 360 halves the angle while turning it into radians. A difference of 0.1 degrees
// passes and 0.2 does not; a full turn gives a cosine of -1 and counts as movement.
bool TurnedNotAtAll(float before, float after) {
  // The dot product of the two rotations as quaternions about one axis.
  return std::cos((after - before) * std::numbers::pi / 360) > 0.999999;
}

bool RestsAt(Vec2 scale) {
  const double across = scale.x - 1.0;
  const double up = scale.y - 1.0;
  // Compares squares, so the limit is a distance of 0.00001 from a scale of 1 on both axes.
  return across * across + up * up < 1e-10;
}

bool KeepsAspect(float shown, float texture) {
  return std::abs(shown - texture) < 0.01F;
}

bool FillsRow(float artwork, float row) {
  return std::abs(artwork - row) < 0.3F;
}

bool PodiumGapFits(float gap) {
  return gap >= 1.5F && gap <= 2.5F;
}

bool CaptionSizeReads(int size) {
  return size >= 10 && size <= 12;
}

bool CaptionFits(Vec2 preferred, Vec2 room) {
  constexpr float Slack = 0.1F;
  return preferred.x <= room.x + Slack && preferred.y <= room.y + Slack;
}

bool ImpulseReads(float width) {
  return width > 10;
}

bool ShowsClock(std::string_view text) {
  // "12:05:09" has the two colons required; the characters around them are not examined.
  return std::ranges::count(text, ':') == 2;
}

}  // namespace Vusk::QA
