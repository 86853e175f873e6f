// What a race shows, online or against the bot: the block above its board, its texts and its final sheet.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/controller.hpp"
#include "rooms/race/race_views.hpp"
#include "ui/text/name_line.hpp"

namespace Vusk::UI {

class RaceHud : public Controller {
 public:
  using Controller::Controller;

  void BuildRaceHud(const Ref<Node>& parent);
  /// Forgets the views of the screen that is being replaced.
  void ClearRaceHud() { block.reset(); }
  /// Refreshes the game screen's texts and buttons in a race.
  void RenderRaceCounters();
  /// Cheap enough for every frame. Does nothing outside a race.
  void RenderRaceHud();
  /// Times are in milliseconds; `note` says how the race was decided; `again` is the first button's action.
  void ShowRaceFinal(const std::string& title, int ownMoves, std::int64_t ownTime, int otherMoves,
                     std::int64_t otherTime, const std::string& note, Action again);

  /// The racers, one a line.
  [[nodiscard]] std::vector<NameLine> RacePlayerLines() const;
  // Null without a room or without that seat.
  [[nodiscard]] const Networking::RoomPlayer* OwnRacePlayer() const;
  [[nodiscard]] const Networking::RoomPlayer* OtherRacePlayer() const;
  // The player's own totals; 0 outside a race.
  [[nodiscard]] int RaceCompleted() const { return Standing().own.completed; }
  [[nodiscard]] int RaceTotalMoves() const { return Standing().own.totalMoves; }

 private:
  friend class QA::Inspector;

  struct Block {
    RaceScoreCard card;
    RaceTrack ownTrack;
    RaceTrack otherTrack;
  };

  [[nodiscard]] RaceStanding Standing() const;
  [[nodiscard]] std::string Kicker(const RacerProgress& own) const;
  [[nodiscard]] std::string Message(const RaceStanding& standing) const;

  void BuildRatingChange(const Ref<Node>& content) const;
  void BuildStakeResult(const Ref<Node>& content) const;
  void LeaveForHome();

  std::optional<Block> block;
};

}  // namespace Vusk::UI
