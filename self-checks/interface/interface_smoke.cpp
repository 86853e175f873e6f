/*
 * Wires the interface suites into a scenario. Enable admits the run and adds the component; Run
 * then hands the application and the output folder to MobileUiValidation under supervision, and
 * passes once that ends with neither a failure nor a logged error.
 */
#include "self-checks/interface/interface_smoke.hpp"

#include "self-checks/interface/mobile_ui_validation.hpp"
#include "self-checks/interface/preparation/preparation_validation.hpp"
#include "self-checks/quests/quest_reward_validation.hpp"

namespace Vusk::QA {
namespace {

// Built anew for Admit and for the constructor, so both work from the same words. No
// originArgument is set, which keeps the host's configured server.
ScenarioKind Kind() {
  return {.name = "Interface isolated smoke",
          .folderArgument = "--vusk-interface-smoke=",
          .guardText = "Interface QA requires smoke isolation and an explicit temporary guest save.",
          .failureFile = "interface-smoke-failed.txt",
          .passFiles = {MobileUiValidation::PassFile, MobileUiValidation::CosmeticPassFile,
                        MobileUiValidation::PodiumPassFile, PreparationValidation::PassFile,
                        QuestRewardValidation::GuestPassFile},
          .failPrefix = "VUSK_INTERFACE_SMOKE_FAILED: "};
}

}  // namespace

void InterfaceSmoke::Enable(Host& host) {
  if (Admit(host, Kind())) {
    host.Add<InterfaceSmoke>();
  }
}

InterfaceSmoke::InterfaceSmoke(Host& home) : Scenario(home, Kind()) {}

Routine InterfaceSmoke::Run() {
  UI::VuskApp* app = FindApp();
  // Throws when the game did not start, before app is dereferenced below.
  Check(app != nullptr, "Missing application");
  co_await Supervise(MobileUiValidation::Check(*app, destination), "Runtime error during interface QA");
  Pass("VUSK_INTERFACE_SMOKE_PASSED");
}

}  // namespace Vusk::QA
