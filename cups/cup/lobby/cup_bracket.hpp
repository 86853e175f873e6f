// The pairs of the present stage, with the funds beneath them: the whole screen between fights, a sheet during one.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "cups/cup/cup_section.hpp"
#include "cups/cup/lobby/cup_funds_footer.hpp"
#include "cups/cup/lobby/cup_player_sheets.hpp"

namespace Vusk {
class ScrollView;
}

namespace Vusk::UI {

class CupBracket : public CupSection {
 public:
  enum class Room { WholeScreen, Sheet };

  using CupSection::CupSection;

  void BuildCupBracket(const Ref<Node>& parent, Room given);
  /// Refreshes the cards and the funds from the snapshot.
  void Render();
  /// The frame step of the support buttons.
  void Update() const;
  /// Scrolls the player's own pair to the middle.
  void FocusMyCupMatch() const;

  void OpenCupBracketSheet();
  void CloseCupBracketSheet() const;

 private:
  struct Seat {
    Ref<Button> button;
    Ref<TextLabel> name;
    Ref<Node> healthFill;
  };
  struct PairCard {
    std::string matchId;
    Ref<Node> card;
    Ref<TextLabel> status;
    std::array<Seat, 2> seats;
  };

  void BuildViewport(const Ref<Node>& parent, int pairs);
  PairCard BuildPair(const Networking::CupMatch& match);
  Seat BuildSeat(const Ref<Node>& row, const Networking::CupMatch& match, int index);
  void BuildSupportButton(const Ref<Node>& seat, const std::string& participantId);
  void OpenSeat(const std::string& matchId, int index);
  void RenderSeat(const Seat& seat, const Networking::CupMatch& match, int index) const;
  void FitCupPairs();

  CupFundsFooter funds{app, cup};
  CupPlayerSheets playerSheets{app, cup};
  Room room = Room::WholeScreen;
  /// The cards and the support buttons exist for as long as this does.
  Ref<ScrollView> cupBracketScroll;
  std::vector<PairCard> cupPairCards;
  std::vector<Ref<Button>> cupSupportChecks;
  float cupPairCardHeight = 0;
};

}  // namespace Vusk::UI
