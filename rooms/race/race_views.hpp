// The pieces of the race block. Each is built once with its screen, and then only changes texts and colours.
#pragma once

#include <array>
#include <string>

#include "platform/scene/geometry.hpp"
#include "platform/scene/ref.hpp"
#include "rooms/race/race_standing.hpp"

namespace Vusk {
class TextLabel;
}

namespace Vusk::UI {

class Factory;
class VuskGraphic;

/// Both racers' moves around the clock, the lead line below them, and the bar of the time that is left.
class RaceScoreCard {
 public:
  RaceScoreCard(const Factory& ui, const Ref<Node>& hud, float width, std::string otherCaption);

  void Render(const RaceStanding& standing) const;

  Ref<TextLabel> ownMoves;
  Ref<TextLabel> clock;
  Ref<TextLabel> lead;

 private:
  void RenderClock(const RaceStanding& standing) const;

  Ref<TextLabel> otherMoves;
  Ref<TextLabel> clockCaption;
  Ref<Node> timeFill;
};

/// One racer's name, time and twelve fields.
class RaceTrack {
 public:
  RaceTrack(const Factory& ui, const Ref<Node>& hud, std::string name, float top, float width, Color racerColor);

  /// Without a racer the track is empty.
  void Render(const std::string& name, const std::optional<RacerProgress>& racer);

  Ref<TextLabel> count;

 private:
  struct Segment {
    Ref<VuskGraphic> bar;
    /// Covers all but the bar's outline until the field is solved.
    Ref<Node> ink;
  };

  void RenderName(const std::string& name);
  void RenderRaceSegments(int completed) const;

  Color color;
  Ref<TextLabel> playerName;
  /// As last given, before it was cut to fit.
  std::string fullName;
  Ref<TextLabel> elapsed;
  std::array<Segment, RaceFields> segments;
};

}  // namespace Vusk::UI
