/*
 * Deletes two disposable accounts in turn and checks what the client, its files and the server
 * keep. The first goes through the sheet, after a cancel and a wrong password. The second sends
 * its request to a port where nobody listens, so the client must hold it as pending until a repeat
 * under the same id finds the account gone. The credentials, account id, token and guest save text
 * describe the current account and are replaced by RegisterDisposable; the request id is taken
 * anew from each pending deletion.
 */
#include "self-checks/deletion/deletion_steps.hpp"

#include <fmt/format.h>

#include "account/api/response.hpp"
#include "account/session/profile_cache_record.hpp"
#include "account/wire/deletion.hpp"
#include "app/screen_kit.hpp"
#include "self-checks/harness/fixtures.hpp"
#include "self-checks/harness/raw_request.hpp"
#include "self-checks/inspect/account_sheet.hpp"
#include "self-checks/inspect/room_client.hpp"

namespace Vusk::QA {
namespace {

using namespace Networking;

constexpr const char* UnrelatedText = "unrelated QA cache must survive";
/// Not hexadecimal, so never a disposable account's.
constexpr const char* WrongPassword = "wrong-QA-pass";
constexpr const char* KeepAccountLabel = "Сохранить аккаунт";

struct LoginBody {
  std::string username;
  std::string password;

  VUSK_FIELDS(username, password)
};

/// Nothing unless the status is 200 and the body is such a record.
template <Record T>
std::optional<T> Read(const HttpResponse& reply) {
  return reply.status == HttpOk ? FromJson<T>(reply.body, OnMismatch::Fail) : std::nullopt;
}

}  // namespace

// The path is taken at construction, while the app is still a guest, so it names the guest's save
// for the whole run.
DeletionSteps::DeletionSteps(Scenario& owner, UI::VuskApp& game, DeletionReport& findings)
    : GameDriver(owner, game), report(findings), guestSavePath(game.progress.SavePath()) {}

Routine DeletionSteps::CheckConfirmedDeletion() {
  // The guest's clear must be on disk before the registration, because RegisterDisposable reads
  // the save's text as the reference for later comparisons.
  Core::GuestReplay guestClear = GiveGuestAClear();
  PlantUnrelatedFile();
  co_await RegisterDisposable("QA account deletion", "Register first disposable account");
  report.firstAccountId = accountId;
  co_await ImportSolutions(std::move(guestClear));
  // The second session has to exist before the deletion, or nothing would show that other devices
  // are signed out too.
  co_await SignInOnSecondDevice();
  co_await CheckCancelling();
  co_await CheckWrongPassword();
  PlantOwnerFiles();
  co_await DeleteThroughSheet();
  CheckFiles();
  co_await CheckServerForgot();
}

Core::GuestReplay DeletionSteps::GiveGuestAClear() {
  const Core::Level& level = LevelOf(app.catalog, 1);
  const std::optional<Core::GuestReplay> journal = SolvedJournal(level);
  Check(journal.has_value(), "Guest fixture solution is not legal");
  RecordAsGuest(app.progress, level, *journal);
  app.progress.Save();
  return *journal;
}

void DeletionSteps::PlantUnrelatedFile() {
  // A random id in place of an account's, in the usual file name pattern: a cleanup that went by
  // the ending instead of the owner would take this file too.
  unrelatedFile = account.AccountFile("isolated-unrelated-" + host.random.NewId(), ".practice.json");
  WriteDurably(host.files, unrelatedFile, UnrelatedText);
}

Routine DeletionSteps::ImportSolutions(Core::GuestReplay guestClear) {
  // The guest never solved this one, so it would show if the account's progress leaked into the guest's save.
  const std::optional<Core::GuestReplay> cloudOnly = SolvedJournal(LevelOf(app.catalog, 2));
  Check(cloudOnly.has_value(), "Cloud-only fixture solution is not legal");
  const GuestImportSummary summary = co_await ImportGuest({guestClear, *cloudOnly}, 35, "Verify first cloud solution");
  Check(summary.accepted == 2 && Progression().client.best.size() == 2, "Distinct cloud fixture was not verified");
  Check(co_await OnLeaderboard() == true, "Verified account is missing from leaderboard");
}

Routine DeletionSteps::SignInOnSecondDevice() {
  const LoginBody login{credentials.username, credentials.password};
  const auto session = Read<AccountEnvelope>(co_await Send({scenario.origin + "/api/auth/login", ToJson(login)}));
  // With equal tokens, the later check for revoked sessions would test one session twice.
  Check(session && !session->token.empty() && session->token != token, "Second-device session was not independent");
  secondDeviceToken = session->token;
}

Routine DeletionSteps::CheckCancelling() {
  app.AccountScreen().OpenAccount();
  co_await NextFrame();
  const Ref<Node>& profile = app.sheets.Content();
  report.privacyLink = Check(profile && profile->Find("PrivacyPolicyLink"), "Profile privacy link missing");

  co_await OpenDeletionSheet();
  co_await Capture("native-delete-confirmation.png");
  Press(KeepAccountLabel);
  co_await NextFrame();
  // Looks in three places: the session, the client's pending state and the command file on disk.
  report.cancelledWithoutCommand =
      Check(account.IsSignedIn() && !account.HasPendingDeletion() && !host.files.Exists(CommandFile()),
            "Cancel submitted a deletion command");
}

Routine DeletionSteps::CheckWrongPassword() {
  co_await OpenDeletionSheet();
  SubmitPassword(WrongPassword);
  const std::string command = host.files.Read(CommandFile());
  // The last entry is the JSON key with its quotes, so a stored password field is found whatever
  // its value.
  const std::string secrets[] = {credentials.password, WrongPassword, token, "\"password\""};
  const auto stored = [&](const std::string& secret) { return command.find(secret) != std::string::npos; };
  report.passwordNeverStored = Check(std::ranges::none_of(secrets, stored), "Deletion command persisted a secret");

  // A wrong password is a definite refusal, so the client has to drop the request and become idle
  // by itself. CheckEmptyRetry covers the opposite case, where an earlier request is still
  // uncertain.
  co_await Await([&] { return !account.Busy() && !account.HasPendingDeletion(); }, 25,
                 "Reject wrong current password and unblock cloud");
  report.wrongPasswordBlocked =
      Check(account.IsSignedIn() && Progression().client.best.size() == 2, "Wrong password changed the account");

  Press(KeepAccountLabel);
  co_await NextFrame();
  Check(!account.HasPendingDeletion() && !host.files.Exists(CommandFile()),
        "Known rejected deletion could not be cancelled");
}

// Puts a cache and a backup under the account's id, so that CheckFiles has something to find
// missing after the deletion.
void DeletionSteps::PlantOwnerFiles() const {
  app.progress.Save();
  const AccountProfileCache cache{.owner = accountId, .progression = Progression(), .economy = Economy()};
  host.files.Write(account.AccountFile(accountId, ".verified-cache.json"), ToJson(cache));
  host.files.Write(account.AccountFile(accountId, ".replays.json.backup"), "isolated old replay backup");
}

Routine DeletionSteps::DeleteThroughSheet() {
  co_await OpenDeletionSheet();
  SubmitPassword(credentials.password);
  // Noted while the deletion is still pending, because CheckServerForgot posts the same id again
  // once the account is gone.
  requestId = account.PendingDeletionRequestId();
  Check(!requestId.empty() && host.files.Exists(CommandFile()), "Deletion POST was not preceded by a durable command");
  co_await AwaitDeleted("Confirm native account deletion");
  report.nativeDeleteSucceeded = true;
  co_await Capture("native-account-deleted.png");
}

void DeletionSteps::CheckFiles() {
  report.guestPreserved =
      Check(GuestSaveUnchanged() && !app.HasAccount(), "Account deletion changed the independent guest save");
  const std::string stem = account.AccountFile(accountId, "");
  // Searches by the account's stem and a dot, so the planted cache, the backup and the command
  // file all count. The dot keeps out an id that merely begins with the same characters.
  report.ownerFilesCleared =
      Check(host.files.List(FolderOf(stem), FileNameOf(stem) + ".").empty(), "Deleted owner cache or command survived");
  report.unrelatedFilesPreserved =
      Check(host.files.Exists(unrelatedFile) && host.files.Read(unrelatedFile) == UnrelatedText,
            "Another owner cache was removed");
}

Routine DeletionSteps::CheckServerForgot() {
  const std::string profile = scenario.origin + "/api/account";
  // Sent as raw requests with the tokens kept from before, since the client itself has signed out
  // by now.
  const HttpResponse own = co_await Send({.url = profile, .bearer = token});
  const HttpResponse other = co_await Send({.url = profile, .bearer = secondDeviceToken});
  report.allSessionsRevoked = Check(own.status == HttpUnauthorized && other.status == HttpUnauthorized,
                                    "Deleted account retained a live session");

  const auto receipt = Read<DeletionReceipt>(co_await PostDeletion("", token));
  // This token belonged to the same account, yet it must get 401: the receipt is only for the
  // session that asked for the deletion.
  const HttpResponse foreign = co_await PostDeletion("", secondDeviceToken);
  report.receiptIdempotent =
      Check(receipt && receipt->deleted && receipt->requestId == requestId && foreign.status == HttpUnauthorized,
            "Deletion receipt was not idempotent and bound to the original bearer");

  report.leaderboardRemoved = Check(co_await OnLeaderboard() == false, "Deleted account remains in leaderboard");

  // These credentials were right until the deletion, so a refusal here is not about a wrong
  // password.
  account.Login(credentials.username, credentials.password);
  co_await Await([&] { return !account.Busy(); }, 25, "Deleted login rejected");
  report.deletedLoginBlocked = Check(!account.IsSignedIn(), "Deleted credentials logged in");
}

// The order matters. LoseConnection leaves a pending request, the next two steps test that state,
// CommitUnseen deletes the account without the client learning of it, and the sheet then has to
// find that out.
Routine DeletionSteps::CheckLostReply() {
  co_await RegisterDisposable("QA lost deletion reply", "Register receipt-recovery fixture");
  report.receiptAccountId = accountId;
  co_await LoseConnection();
  CheckPendingDeletionBlocks();
  co_await CheckEmptyRetry();
  co_await CommitUnseen();
  co_await RecoverThroughSheet();
}

Routine DeletionSteps::LoseConnection() {
  // A free port has no listener, so the request fails without reaching the server. The client
  // cannot tell this from a reply lost after the deletion.
  account.apiOrigin = fmt::format("http://127.0.0.1:{}", host.device.FreeLoopbackPort());
  co_await AwaitRejection(credentials.password, "Preserve uncertain native deletion after connection loss");
  // Restored before the next request, so that the retry reaches the real server.
  account.apiOrigin = scenario.origin;
  // The client stays busy for as long as the outcome is uncertain, even with no request under way.
  Check(account.HasPendingDeletion() && account.IsSignedIn() && account.Busy(),
        "Connection loss discarded the native command or original session");
  requestId = account.PendingDeletionRequestId();
}

void DeletionSteps::CheckPendingDeletionBlocks() {
  const RoomSession& session = Inspect(rooms).Session();
  // `session` is a reference and shows live values, so the generation is copied before the four
  // room calls to have something to compare with.
  const int generation = session.generation;
  rooms.CreateDuel(RoomMode::Duel, "QA blocked classic", DuelType::Classic);
  rooms.CreateRanked("QA blocked ranked", DuelType::Classic);
  rooms.Join("ABCDEF", "QA blocked join");
  rooms.CreateWeekly("QA blocked weekly");
  report.roomEntryBlocked = Check(session.generation == generation && !session.requestBusy && !session.actionBusy,
                                  "A room operation bypassed pending account deletion");

  const int coins = Economy().wallet.coins;
  Core::EconomyState stale = Economy();
  stale.wallet.coins += 999;
  // Sent under the right account id, so the owner is no reason to refuse it.
  account.ReceiveRoomEconomy(accountId, stale);
  report.staleWalletBlocked =
      Check(Economy().wallet.coins == coins, "Stale room wallet published during pending deletion");

  // Loads the command from disk again. The id must be the same, or a retry would count as a
  // different request.
  account.ReadDeletionCommand(accountId);
  report.pendingRestored = Check(account.PendingDeletionRequestId() == requestId,
                                 "Pending deletion did not restore with the same requestId");
}

Routine DeletionSteps::CheckEmptyRetry() {
  // The refusal concerns only this retry and says nothing of the first request, which may have
  // gone through. The deletion must therefore stay pending and must not be cancellable.
  co_await AwaitRejection("", "Empty retry must retain the earlier uncertain command");
  report.unknownRetryKept = Check(StillPending() && account.Busy() && !account.CanCancelDeletion(),
                                  "A precommit error on retry cleared an earlier unknown deletion");
}

Routine DeletionSteps::CommitUnseen() {
  // Posts the client's own request id straight to the server. The account is now gone, but only
  // this step has seen the receipt, and the client still counts as signed in.
  const auto receipt = Read<DeletionReceipt>(co_await PostDeletion(credentials.password, token));
  Check(receipt && receipt->deleted && account.IsSignedIn(),
        "Server commit fixture did not leave native client awaiting confirmation");

  // Neither reading the command again nor asking for a refresh may drop the pending request.
  account.ReadDeletionCommand(accountId);
  account.Refresh();
  co_await NextFrame();
  Check(StillPending(), "Ordinary profile refresh destroyed a pending deletion receipt");
}

Routine DeletionSteps::RecoverThroughSheet() {
  co_await OpenDeletionSheet();
  // No password is typed this time: the deletion is already done, and the repeated request only
  // has to fetch its receipt.
  Press("Повторить удаление");
  co_await AwaitDeleted("Native recovery without persisting password");
  report.nativeLostReplyRecovered = Check(GuestSaveUnchanged() && !host.files.Exists(CommandFile()),
                                          "Receipt recovery changed guest save or left deletion command");
}

Routine DeletionSteps::RegisterDisposable(std::string name, std::string stage) {
  credentials = DisposableCredentials(host.random, "deleteqa_", std::move(name));
  co_await Register(credentials, stage);
  accountId = account.AccountId();
  token = account.Bearer();
  // Read again for each account, as the reference for GuestSaveUnchanged.
  guestSaveText = host.files.Read(guestSavePath);
}

Routine DeletionSteps::OpenDeletionSheet() const {
  app.AccountScreen().OpenAccountDeletion();
  co_await NextFrame();
}

// Returns without yielding a frame, so callers can look at the command file before they wait for
// the reply.
void DeletionSteps::SubmitPassword(const std::string& password) const {
  Inspect(app.AccountScreen()).DeletionPasswordInput()->SetText(password);
  Press("Удалить навсегда");
}

// A successful deletion never meets this condition and runs into the 25-second limit. It waits for
// the request to end and not for an idle client, which an uncertain deletion keeps busy.
Routine DeletionSteps::AwaitRejection(std::string password, std::string stage) const {
  const Outcome<bool> deleted;
  account.DeleteAccount(password, /*confirm=*/true, deleted.Receiver());
  co_await Await([&] { return deleted.Is(false) && !account.DeletionInFlight(); }, 25, stage);
}

Routine DeletionSteps::AwaitDeleted(std::string stage) const {
  return Await([this] { return !account.IsSignedIn() && app.sheets.IsOpen("account-deleted"); }, 30, std::move(stage));
}

// Gives nothing when the table cannot be read. Callers compare the result with true or false, so a
// failed request satisfies neither and cannot pass for a removed account.
RoutineOf<std::optional<bool>> DeletionSteps::OnLeaderboard() const {
  const auto board = Read<LeaderboardEnvelope>(co_await Send({scenario.origin + "/api/leaderboard?kind=stars"}));
  if (!board) {
    co_return std::nullopt;
  }
  co_return FindBy(board->entries, &LeaderboardEntry::accountId, accountId) != nullptr;
}

// Uses the stored request id, so a second call repeats the same deletion and does not start a new
// one.
RoutineOf<HttpResponse> DeletionSteps::PostDeletion(std::string password, std::string bearer) const {
  const DeletionBody body{.requestId = requestId, .password = std::move(password), .confirm = true};
  return Send({scenario.origin + "/api/account/delete", ToJson(body), std::move(bearer)});
}

// Follows the current account id, so it names another file after the second registration.
std::string DeletionSteps::CommandFile() const {
  return account.AccountFile(accountId, ".delete-account.json");
}

// Compares the whole text, so a save rewritten with the same progress in another form counts as
// changed.
bool DeletionSteps::GuestSaveUnchanged() const {
  return host.files.Read(guestSavePath) == guestSaveText;
}

// The id is compared as well, so a new request in place of the old one does not pass.
bool DeletionSteps::StillPending() const {
  return account.IsSignedIn() && account.HasPendingDeletion() && account.PendingDeletionRequestId() == requestId;
}

}  // namespace Vusk::QA
