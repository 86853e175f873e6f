// The bounds within which the interface suites accept what they measure: each is written here once, and proved by a
// table of a case just inside it and one just outside.
#pragma once

#include <span>
#include <string_view>

#include "platform/scene/geometry.hpp"

namespace Vusk::QA {

/// Whether samples of the home circle's scale that span this much show it breathing.
bool Breathes(float smallest, float largest);
/// Whether an input field's own caret can be seen on a phone.
bool CaretShows(Color color, float width);
/// Whether a sheet whose bottom edge stands that high on the screen clears an on-screen keyboard of that height.
bool ClearsKeyboard(float bottom, float keyboard);
/// Whether a control that must stay put while a sheet scrolls under it has done so.
bool StaysPut(Vec2 before, Vec2 after);
/// Whether a victory sheet's panel or button has kept its size or place while a receipt appeared over it.
bool HoldsSteady(Vec2 before, Vec2 after);
/// Whether the label of a three-star level tile reads on its gold.
bool ReadsOnGold(Color ink, Color gold);
/// Whether a hint arrow is white enough, and its backing dark enough, to be seen on any board.
bool HintArrowStandsOut(Color arrow, Color backing);
/// Whether the style picker's chips show enough different colours, told apart at eight bits a channel.
bool ShowsVariedColours(std::span<const Color> colours);
/// Whether the lock on a locked skin stands out from its badge.
bool LockStandsOut(Color badge, Color lock);
/// Whether a chip's horizontal scale shows that it pulses.
bool PulsesAt(float scale);
/// Whether a graphic has stood still between two readings of its rotation in degrees.
bool TurnedNotAtAll(float before, float after);
/// Whether a chip's scale is its resting one.
bool RestsAt(Vec2 scale);
/// Whether a picture drawn at that width over height keeps the aspect of the part of its texture that it shows.
bool KeepsAspect(float shown, float texture);
/// Whether a podium artwork fills the height of its row.
bool FillsRow(float artwork, float row);
/// Whether two podium frames stand as far apart as they should: the upper's bottom minus the lower's top.
bool PodiumGapFits(float gap);
/// Whether a workshop tab's caption is drawn at a size that reads.
bool CaptionSizeReads(int size);
/// Whether a caption that prefers that size fits the room of its rectangle.
bool CaptionFits(Vec2 preferred, Vec2 room);
/// Whether the impulse mark on a chip is wide enough to be read.
bool ImpulseReads(float width);
/// Whether the daily shortcut's text shows a clock of hours, minutes and seconds.
bool ShowsClock(std::string_view text);

}  // namespace Vusk::QA
