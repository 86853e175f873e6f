// Announces new tournament medals once the home screen is quiet.
#pragma once

#include <string>
#include <vector>

#include "app/controller.hpp"

namespace Vusk::Core {
struct MedalProgress;
}

namespace Vusk::UI {

/// A medal is announced until the player has closed its sheet and that has reached the disk.
class MedalAnnouncer : public Controller {
 public:
  using Controller::Controller;

  static constexpr const char* Kind = "tournament-medals";

  void UpdateTournamentMedalAnnouncements();

 private:
  friend class QA::Inspector;

  [[nodiscard]] bool HomeIsQuiet() const;
  [[nodiscard]] bool NothingIsPending() const;
  void ShowTournamentMedalAnnouncement(const std::vector<Core::MedalProgress>& medals);
  /// `next` runs only after a successful acknowledgement.
  void FinishTournamentMedalAnnouncement(const Action& next = {});

  /// Whose medals the sheet shows, and which; of no meaning while it is closed.
  std::string tournamentMedalReceiptOwner;
  std::vector<std::string> tournamentMedalReceiptIds;
};

}  // namespace Vusk::UI
