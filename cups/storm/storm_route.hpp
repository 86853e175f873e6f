// The storm run: entering the mode, adopting the server's replies and sending its commands.
#pragma once

#include <optional>
#include <string>

#include "app/controller.hpp"
#include "cups/storm/storm_route_screen.hpp"
#include "cups/storm/storm_sheets.hpp"
#include "cups/storm/storm_state.hpp"

namespace Vusk::UI {

class StormRoute : public Controller {
 public:
  using Controller::Controller;

  void OpenStormRoute();
  void ReceiveStorm(const std::optional<Networking::StormEnvelope>& envelope, const std::string& error);
  /// The type is any StormCommand but a move, which goes through the move queue. `path` is the way chosen at a fork.
  void SendStormCommand(const std::string& type, const std::string& path = "");
  void ForgetRun() { run = {}; }

  [[nodiscard]] const StormState& State() const { return run; }
  /// Whether there is a run and one of its boards is being played.
  [[nodiscard]] bool StormPlaying() const { return run.Is(Networking::StormStatus::Playing); }
  [[nodiscard]] bool StormV2() const { return run.StormV2(); }

  void BuildStormScreen() { screen.BuildStormScreen(); }
  void RenderStormRouteClock() const { screen.RenderStormRouteClock(); }
  void OpenStormRules() { stormSheets.OpenStormRules(); }

 private:
  void ShowRun(const StormState& previous);

  StormState run;
  StormSheets stormSheets{app, run};
  StormRouteScreen screen{app, run, stormSheets};
};

}  // namespace Vusk::UI
