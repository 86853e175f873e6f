/*
 * Admits the cloud scenario by its launch arguments, then drives one run: confirm a guest start,
 * let the steps fill a report, check quest rewards if asked, sign off and write the result. The
 * steps hold the report by reference, so it lives in Run for as long as they do.
 */
#include "self-checks/cloud/cloud_smoke.hpp"

#include "self-checks/cloud/cloud_steps.hpp"
#include "self-checks/quests/quest_reward_validation.hpp"

namespace Vusk::QA {
namespace {

constexpr const char* PassReport = "cloud-smoke-passed.json";

ScenarioKind Kind() {
  return {.name = "Cloud isolated smoke",
          .folderArgument = "--vusk-cloud-smoke=",
          .originArgument = "--vusk-cloud-origin=",
          .guardText = "Cloud QA requires smoke isolation and an explicit temporary guest save.",
          .failureFile = "cloud-smoke-failed.txt",
          .passFiles = {PassReport, QuestRewardValidation::CloudPassFile},
          .failPrefix = "VUSK_CLOUD_SMOKE_FAILED: "};
}

}  // namespace

void CloudSmoke::Enable(Host& host) {
  if (Admit(host, Kind())) {
    host.Add<CloudSmoke>();
  }
}

CloudSmoke::CloudSmoke(Host& home) : Scenario(home, Kind()) {}

Routine CloudSmoke::Run() {
  UI::VuskApp* app = FindApp();
  Check(app != nullptr, "Missing account or room client");
  // The steps compare the wallet with exact figures that start at zero, so the run must begin
  // without an account.
  Check(!app->Account().IsSignedIn() && !app->HasAccount(), "QA restored a real profile");

  CloudReport report{.checkedAt = Timestamp()};
  CloudSteps steps(*this, *app, report);
  co_await steps.CheckProgress();
  if (host.Arguments().Has(QuestRewardValidation::CloudFlag)) {
    co_await Supervise(QuestRewardValidation::CheckCloud(*app, destination),
                       "Runtime error during daily quest reward QA");
    report.questRewardsAnimated = true;
  }
  // Last of the steps, so whatever the quest check left in the wallet is part of the final
  // figures.
  co_await steps.SignOff();

  // The reports that CheckRegistration writes are made before this line and still say false.
  report.passed = Check(!RuntimeError(), "Runtime error during cloud QA");
  WriteReport(PassReport, report);
  Pass(
      "VUSK_CLOUD_SMOKE_PASSED: authentic guest fifty, duplicate import, verified expedition gates, sixty-coin hint "
      "pack, manual claim, free cancel, confirmed hint, first-clear five coins, clean repeat without award, cloud "
      "login, top fifty stars, server daily, hidden ranked waiting and cancellation");
}

}  // namespace Vusk::QA
