/*
 * Admits and runs the scenario that deletes accounts, so its guard asks for more than the launch
 * arguments. Run starts from a signed-out guest, writes the fixture file, and has one step object
 * delete an account with its reply received and then another with its reply lost. Both parts fill
 * the same report.
 */
#include "self-checks/deletion/account_deletion_smoke.hpp"

#include "self-checks/deletion/deletion_steps.hpp"
#include "self-checks/harness/isolation.hpp"

namespace Vusk::QA {
namespace {

/// Written first, so that no later run takes this one's folder for a new one.
constexpr const char* FixtureFile = "delete-smoke-fixture.json";
constexpr const char* PassReport = "delete-smoke-passed.json";

ScenarioKind Kind() {
  return {.name = "Account deletion isolated smoke",
          .folderArgument = "--vusk-delete-smoke=",
          .originArgument = "--vusk-delete-origin=",
          .guardText =
              "Account deletion QA requires loopback, smoke isolation, a new output directory and its own guest save.",
          .failureFile = "delete-smoke-failed.txt",
          .passFiles = {PassReport},
          .failPrefix = "VUSK_ACCOUNT_DELETE_SMOKE_FAILED: "};
}

}  // namespace

void AccountDeletionSmoke::Enable(Host& host) {
  const ScenarioKind kind = Kind();
  // The save's own parent must be the run's folder, so a save in a subfolder is refused like one
  // elsewhere. An existing fixture file refuses the folder as well.
  const auto harmless = [&](const std::string& folder) {
    return IsLoopbackOrigin(host.Arguments().First(kind.originArgument).value_or("")) &&
           SamePath(FolderOf(FullPath(IsolatedSave(host).value())), folder) &&
           !host.files.Exists(JoinPath(folder, FixtureFile));
  };
  if (Admit(host, kind, harmless)) {
    host.Add<AccountDeletionSmoke>();
  }
}

AccountDeletionSmoke::AccountDeletionSmoke(Host& home) : Scenario(home, Kind()) {}

Routine AccountDeletionSmoke::Run() {
  UI::VuskApp* app = FindApp();
  Check(app && !app->Account().IsSignedIn(), "QA must start with an isolated guest");
  DeletionReport report{.checkedAt = Timestamp()};
  WriteReport(FixtureFile, report);

  DeletionSteps steps(*this, *app, report);
  co_await steps.CheckConfirmedDeletion();
  // Comes second, since it registers another account and needs the client signed out, as the first
  // part leaves it.
  co_await steps.CheckLostReply();

  report.passed = Check(!RuntimeError(), "Unexpected runtime error");
  WriteReport(PassReport, report);
  Pass(
      "VUSK_ACCOUNT_DELETE_SMOKE_PASSED: loopback disposable accounts only, cancel, wrong password, durable "
      "secret-free request, native deletion, all sessions revoked, bounded receipt replay, owner-only cache cleanup, "
      "exact guest preservation and native lost-reply recovery");
}

}  // namespace Vusk::QA
