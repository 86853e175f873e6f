// A phone that is launched as the self-check script launches the game, with the real server on a loopback origin.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/vusk_app.hpp"
#include "self-checks/self_checks.hpp"
#include "tests/rig/phone.hpp"
#include "tests/server_rig/world_server.hpp"

namespace Vusk::Testing {

struct ScenarioRun {
  static constexpr const char* Origin = "http://127.0.0.1:8000";

  ScenarioRun() {
    world.frameSeconds = 0.05;
    phone.display.size = {90, 200};
    phone.network.faults = [](const HttpRequest& request) {
      return request.url.starts_with(std::string(Origin) + "/api/") ? Fault{} : Fault::LoseRequest();
    };
  }

  /// All that the scenario of that word needs, with "/out" as its folder.
  static std::vector<std::string> ArgumentsOf(const std::string& scenario) {
    return {"--vusk-" + scenario + "-smoke=/out/", "--vusk-" + scenario + "-origin=" + Origin + "//", "--vusk-smoke=1",
            "--vusk-save=/out/save.json"};
  }

  void Launch(std::vector<std::string> arguments) {
    if (phone.Running()) {
      phone.Close();
    }
    phone.arguments = std::move(arguments);
    phone.Start([](Host& host) {
      if (QA::EnableSelfChecks(host)) {
        host.Add<UI::VuskApp>();
      }
    });
  }

  /// Nothing when the game is still running after that long.
  std::optional<int> ExitCode(double seconds = 600) {
    (void)world.RunUntil([&] { return phone.GetHost().ExitCode().has_value(); }, seconds);
    return phone.GetHost().ExitCode();
  }

  /// "" when the output folder has no such file.
  [[nodiscard]] std::string Output(const std::string& file) const {
    return phone.files.Exists("/out/" + file) ? phone.files.Read("/out/" + file) : "";
  }

  World world;
  WorldServer server{world};
  Phone phone{world};
};

}  // namespace Vusk::Testing
