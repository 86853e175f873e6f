// The sheets about one participant of the cup: their card, and a spectator's choice to back them.
#pragma once

#include <string>

#include "account/wire/cup_player.hpp"
#include "cups/cup/cup_section.hpp"

namespace Vusk::UI {

class CupPlayerSheets : public CupSection {
 public:
  using CupSection::CupSection;

  void OpenCupPlayer(const std::string& participantId);
  void ConfirmCupSupport(const std::string& participantId);

 private:
  Routine LoadCupPlayerDetails(std::string cupId, std::string participantId, int epoch);
  void ShowPlayer(const std::string& participantId, const Networking::CupPlayerDetails& player,
                  const std::string& error);
  void FinishCard() const;

  /// Grows with every card that is opened, so that a late reply does not fill another's.
  int cupProfileEpoch = 0;
};

}  // namespace Vusk::UI
