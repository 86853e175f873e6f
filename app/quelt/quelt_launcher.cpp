/*
 * Checks that the player may leave, pauses the audio and starts the other game, then restores
 * things when the focus returns. The trip goes from None to Launched, to Away once the focus is
 * lost, and back to None on return or on a failed start.
 */
#include "app/quelt/quelt_launcher.hpp"

#include "app/home/home_screen.hpp"
#include "app/quelt/other_game.hpp"
#include "app/screen_kit.hpp"
#include "base/counted.hpp"
#include "core/policies/quelt_journey_policy.hpp"

namespace Vusk::UI {

using Core::QueltJourneyPolicy;

void QueltLauncher::OpenQueltJourneys() {
  if (app.room) {
    Toast("Сначала продолжи или покинь комнату с другим игроком.");
  } else if (app.BoardBusy()) {
    Toast("Дождись завершения текущего действия.");
  } else {
    LaunchQueltJourney(-1);
  }
}

void QueltLauncher::LaunchQueltJourney(int expedition) {
  const int completed = QueltJourneyPolicy::CompletedSolo(app.progress);
  // A negative expedition means no particular beacon, so it skips the unlock check.
  if (expedition >= 0 && !QueltJourneyPolicy::Unlocked(expedition, completed)) {
    Toast(fmt::format("Этот маяк откроется после {} соло.",
                      Counted(QueltJourneyPolicy::Beacon(expedition).requiredSolo,
                              {"решённого уровня", "решённых уровней", "решённых уровней"})));
    return;
  }
  sheets.CloseOverlay();
  trip = Trip::Launched;
  // Has to be read before the pause, which would otherwise make the answer false.
  queltAudioWasPlaying = host.audio.IsPlaying();
  host.audio.Pause();
  try {
    StartOtherGame(host.device,
                   {.soloCompleted = completed, .expedition = expedition, .soundEnabled = app.progress.Data().sound});
  } catch (const std::exception& error) {
    // Also puts the trip back to None, so that a later change of focus is not taken for a return
    // from the other game.
    RestoreQueltAudio();
    host.log.Warning(fmt::format("Quelt activity launch failed: {}", error.what()));
    Toast("Поход не открылся. Попробуй снова с главного экрана.");
  }
}

void QueltLauncher::OnFocus(bool focused) {
  // Gaining focus counts as a return only after it was lost since the launch; other focus changes
  // do nothing.
  if (!focused && trip == Trip::Launched) {
    trip = Trip::Away;
  } else if (focused && trip == Trip::Away) {
    RestoreQueltAudio();
    app.Home().RefreshHomePresentation();
  }
}

void QueltLauncher::RestoreQueltAudio() {
  // The exchange clears the flag, so a second call cannot resume again. Audio that was silent
  // before the trip, or sound switched off since, stays silent.
  if (std::exchange(queltAudioWasPlaying, false) && app.progress.Data().sound) {
    host.audio.Resume();
  }
  trip = Trip::None;
}

}  // namespace Vusk::UI
