// The way into our other game and back, with this game's audio held meanwhile.
#pragma once

#include "app/controller.hpp"

namespace Vusk::UI {

class QueltLauncher : public Controller {
 public:
  using Controller::Controller;

  /// The home screen's entry.
  void OpenQueltJourneys();
  /// Starts the other game at a beacon, or at none for -1.
  void LaunchQueltJourney(int expedition);
  /// Focus that is lost after a launch and then regained means that the player is back.
  void OnFocus(bool focused);

 private:
  enum class Trip { None, Launched, Away };

  void RestoreQueltAudio();

  Trip trip = Trip::None;
  bool queltAudioWasPlaying = false;
};

}  // namespace Vusk::UI
