/*
 * Starts the program named by the environment and passes the extras as arguments, reporting each
 * failure by an exception that the caller must catch.
 */
#include "app/quelt/other_game.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "core/policies/quelt_journey_policy.hpp"
#include "platform/services/device.hpp"

namespace Vusk::UI {

void StartOtherGame(Device& device, const OtherGameExtras& extras) {
  using Core::QueltJourneyPolicy;
  const auto program = device.Environment("VUSK_OTHER_GAME");
  if (!program) {
    throw std::runtime_error("VUSK_OTHER_GAME is not set");
  }
  const std::vector<std::string> arguments = {
      fmt::format("{}={}", QueltJourneyPolicy::IntegratedExtra, true),
      fmt::format("{}={}", QueltJourneyPolicy::SoloCompletedExtra, extras.soloCompleted),
      fmt::format("{}={}", QueltJourneyPolicy::ExpeditionExtra, extras.expedition),
      fmt::format("{}={}", QueltJourneyPolicy::SoundEnabledExtra, extras.soundEnabled),
  };
  if (!device.StartProgram(*program, arguments)) {
    throw std::runtime_error("the program did not start");
  }
}

}  // namespace Vusk::UI
