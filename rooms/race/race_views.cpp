/*
 * Lays out a race's display at fixed coordinates and redraws it from the current standing. The
 * constructors create the nodes and keep references to those that change; the Render methods then
 * write the visible state afresh, so a call does not build on the one before it, except that a
 * name is fitted again only when it differs from the last. The phase and the clock flag decide
 * both the wording of the clock and the length of the time bar. A racer who is not there shows as
 * a dash or as an empty track.
 */
#include "rooms/race/race_views.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "base/text.hpp"
#include "rooms/race/race_style.hpp"
#include "ui/text/name_line.hpp"
#include "ui/toolkit.hpp"

namespace Vusk::UI {
namespace {

constexpr Color ClockColor = Hex("ffd489");
constexpr Color TimeTrackColor = Hex("28414c");
constexpr Color UnsolvedInk = Hex("182f39");
constexpr Color UnreachedColor = Hex("35505b");
constexpr const char* Unknown = "—";

/// Measured from the parent's top left corner.
struct Box {
  float left;
  float top;
  float width;
  float height;
};

// Box counts downwards from the top while the scene's y grows upwards, hence the minus sign.
// Anchor and pivot both go to the top left, so the position is the distance between the two top
// left corners.
Node& RacePlace(const Ref<Node>& rect, const Box& box) {
  rect->SetAnchor(Anchor::TopLeft).SetPivot(Anchor::TopLeft);
  return rect->SetPosition({box.left, -box.top}).SetSize({box.width, box.height});
}

Ref<TextLabel> RaceLabel(const Factory& ui, const Ref<Node>& parent, std::string name, int size, Color color,
                         Align align, const Box& box) {
  Ref<TextLabel> label = ui.Label(parent, "", size, color)->SetAlign(align).SetWrap(false);
  RacePlace(label, box).SetName(std::move(name));
  return label;
}

Ref<VuskGraphic> Bar(const Factory& ui, const Ref<Node>& parent, std::string name, Color color, float radius) {
  return ui.Graphic(parent, std::move(name), VuskShape::Rounded, color)->SetRadius(radius);
}

// The bar stays full until the race runs, and the early return also keeps the division away from a
// clock that has not started. With 150 000 ms left of a 600 000 ms deadline the share is 0.25.
float ShareOfTimeLeft(const RaceStanding& standing) {
  if (!standing.clockStarted || standing.phase == RacePhase::Waiting || standing.phase == RacePhase::Countdown) {
    return 1;
  }
  return static_cast<float>(standing.RemainingMs()) / static_cast<float>(standing.deadlineMs);
}

}  // namespace

RaceScoreCard::RaceScoreCard(const Factory& ui, const Ref<Node>& hud, float width, std::string otherCaption) {
  const Ref<Node> card = RacePlace(Bar(ui, hud, "RaceScoreCard", ui.palette.surface, 18), {0, 0, width, 70});
  // At width 360 each side column gets (360 - 132) / 2 = 114, which ends 4 short of the 96 wide
  // clock in the middle. Below a width of 276 the minimum of 72 takes over and eats into that gap.
  const float column = std::max(72.0F, (width - 132) / 2);
  const float right = width - column - 14;
  const float middle = width / 2 - 48;
  const Color muted = ui.palette.muted;

  RaceLabel(ui, card, "OwnMovesCaption", 10, RaceSelfColor, Align::MiddleLeft, {14, 7, column, 17})
      ->SetText("ТВОИ ХОДЫ");
  ownMoves = RaceLabel(ui, card, "OwnMoves", 27, RaceSelfColor, Align::MiddleLeft, {14, 17, column, 40});
  RaceLabel(ui, card, "OtherMovesCaption", 10, RaceOpponentColor, Align::MiddleRight, {right, 7, column, 17})
      ->SetText(std::move(otherCaption));
  otherMoves = RaceLabel(ui, card, "OtherMoves", 27, RaceOpponentColor, Align::MiddleRight, {right, 17, column, 40});
  clockCaption = RaceLabel(ui, card, "ClockCaption", 9, muted, Align::MiddleCentre, {middle, 5, 96, 15});
  clock = RaceLabel(ui, card, "RaceClock", 27, ClockColor, Align::MiddleCentre, {middle, 17, 96, 40});
  lead = RaceLabel(ui, card, "RaceLead", 10, muted, Align::MiddleCentre, {9, 53, width - 18, 16});

  const Ref<Node> timeTrack = RacePlace(Bar(ui, hud, "TimeTrack", TimeTrackColor, 2), {0, 78, width, 3});
  timeFill = Stretch(Bar(ui, timeTrack, "TimeRemaining", ClockColor, 2)).SetPivot(Anchor::Left);
}

void RaceScoreCard::Render(const RaceStanding& standing) const {
  ownMoves->SetText(std::to_string(standing.own.totalMoves));
  otherMoves->SetText(standing.other ? std::to_string(standing.other->totalMoves) : Unknown);
  RenderClock(standing);
  lead->SetText(RaceLead(standing));
  // Anchors from the track's bottom left to (share, 1) with no offsets make the fill cover that
  // part of the track at whatever width it has: a share of 0.25 fills the left quarter.
  timeFill->SetAnchors(Anchor::BottomLeft, {ShareOfTimeLeft(standing), 1}).SetOffsets({}, {});
}

// The clock flag is tested before the phase, so a clock that has not started reads as waiting
// whatever the phase says. A running race shows what is left, a finished one what it took.
void RaceScoreCard::RenderClock(const RaceStanding& standing) const {
  const auto show = [this](const char* caption, std::string time) {
    clockCaption->SetText(caption);
    clock->SetText(std::move(time));
  };
  if (!standing.clockStarted) {
    return show("ОЖИДАНИЕ", Unknown);
  }
  switch (standing.phase) {
    case RacePhase::Waiting:
      return show("ОЖИДАНИЕ", Unknown);
    // With startsInMs at 0 or below, the clamp to 1 ms is rounded up and reads "0:01".
    case RacePhase::Countdown:
      // Until the server says the race has begun, a second is left, as the status line beneath says too.
      return show("СТАРТ ЧЕРЕЗ", RaceCountdown(std::max<std::int64_t>(standing.startsInMs, 1)));
    case RacePhase::Running:
      return show("ОСТАЛОСЬ", RaceCountdown(standing.RemainingMs()));
    case RacePhase::Finished:
      return show("ВРЕМЯ ГОНКИ", RaceTime(standing.elapsedMs));
  }
}

RaceTrack::RaceTrack(const Factory& ui, const Ref<Node>& hud, std::string name, float top, float width,
                     Color racerColor)
    : color(racerColor) {
  const Ref<Node> track = RacePlace(ui.Rect(hud, std::move(name)), {0, top, width, 26});
  playerName = RaceLabel(ui, track, "PlayerName", 11, color, Align::MiddleLeft, {0, 0, 59, 16});
  elapsed = RaceLabel(ui, track, "PlayerElapsed", 10, ui.palette.muted, Align::MiddleLeft, {0, 13, 59, 13});
  count = RaceLabel(ui, track, "Completed", 11, color, Align::MiddleRight, {width - 35, 0, 35, 24});

  // The 139 is made up of 65 before the first bar, 33 for the eleven gaps of 3, 6 after the last
  // bar and 35 for the count. At width 379 each of the twelve bars is 20 wide. Another number of
  // fields, or another gap, needs another constant here.
  const float segmentWidth = (width - 139) / RaceFields;
  float left = 65;
  for (int field = 0; field < RaceFields; ++field) {
    Segment& segment = segments[field];
    segment.bar = Bar(ui, track, fmt::format("Field {}", field + 1), color, 3);
    RacePlace(segment.bar, {left, 6, segmentWidth, 13});
    segment.ink = Stretch(Bar(ui, segment.bar, "Unsolved", UnsolvedInk, 2), 1);
    left += segmentWidth + 3;
  }
}

void RaceTrack::Render(const std::string& name, const std::optional<RacerProgress>& racer) {
  // No racer counts as no solved fields, so the first bar still gets the racer's colour, as the
  // field to be played next.
  const int completed = racer ? racer->completed : 0;
  RenderName(name);
  elapsed->SetText(racer ? RaceTime(racer->elapsedMs) : Unknown);
  count->SetText(fmt::format("{}/{}", completed, RaceFields));
  RenderRaceSegments(completed);
}

void RaceTrack::RenderName(const std::string& name) {
  // Compared with the uncut name, because the label may hold a shortened one. An empty name given
  // first equals the initial value, and the label just keeps its empty text.
  if (name == fullName) {
    return;
  }
  fullName = name;
  // The track's names keep the size of the track's other texts, and lose their end sooner.
  FitNameLine(*playerName, {.name = name}, playerName->FontSize(), playerName->GetNode().Width());
}

// A bar has three looks. With 3 completed, bars 0 to 2 are shaded and free of ink, bar 3 shows its
// outline in the racer's colour, and the later ones have the dim outline. With all twelve
// completed no bar is left as the current one.
void RaceTrack::RenderRaceSegments(int completed) const {
  for (int field = 0; field < RaceFields; ++field) {
    const bool solved = field < completed;
    segments[field].bar->SetShaded(solved).SetColor(field > completed ? UnreachedColor : color);
    segments[field].ink->SetActive(!solved);
  }
}

}  // namespace Vusk::UI
