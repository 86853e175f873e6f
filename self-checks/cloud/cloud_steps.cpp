/*
 * Walks one new account through registration, import, purchases, play, login, daily and ranked
 * room, and compares the client's state with exact figures along the way. The wallet ties the
 * steps together, as coins/hints: 0/0 after registration, 250/0 after the import, 190/1 after
 * buying a hint, 290/2 after the daily reward, 290/1 after using a hint, 295/1 after the first
 * clear. Moving or dropping a step therefore changes the numbers that later ones expect. Actions
 * go through the game's own client and sheets, and waits poll its state.
 */
#include "self-checks/cloud/cloud_steps.hpp"

#include <fmt/format.h>

#include "app/menus/collection_sheet.hpp"
#include "app/play/board_play.hpp"
#include "app/play/solo_hints.hpp"
#include "app/screen_kit.hpp"
#include "app/shell/daily_launcher.hpp"
#include "app/shell/navigator.hpp"
#include "player/account/account_sheet.hpp"
#include "player/saves/save_switcher.hpp"
#include "player/social/rankings_sheet.hpp"
#include "player/wallet/gift_sheet.hpp"
#include "self-checks/harness/fixtures.hpp"
#include "self-checks/harness/raw_request.hpp"
#include "self-checks/inspect/room_client.hpp"
#include "self-checks/interface/mobile_ui_validation.hpp"

namespace Vusk::QA {
namespace {

using namespace Networking;

constexpr double UsualWaitSeconds = 25;
// An upper bound: a table with fewer entries passes too.
constexpr int LeaderboardLength = 50;

// All four parts must hold, so a room that is not ranked or is no longer waiting fails here even
// when it carries no board.
bool HidesBoard(const RoomSnapshot& room) {
  return room.ranked && room.status == RoomStatus::Waiting && !room.currentLevel && !room.board;
}

}  // namespace

Routine CloudSteps::CheckProgress() {
  // Built before registration, so a level whose stored solution does not work stops the run before
  // an account exists on the server.
  std::vector<Core::GuestReplay> journals = BuildGuestArchive();
  co_await CheckRegistration();
  co_await CheckImport(std::move(journals));
  co_await CheckExpeditionGates();
  co_await CheckWalletCommands();
  co_await CheckHint();
  co_await CheckReplays();
  co_await CheckLogin();
  co_await CheckDaily();
  co_await CheckRankedWaiting();
}

// Copies the totals before Logout, because they belong to the signed-in account.
Routine CloudSteps::SignOff() {
  report.finalCoins = Economy().wallet.coins;
  report.finalHints = Economy().wallet.hints;
  report.totalClaims = Economy().daily.totalClaims;
  account.Logout();
  co_await Seconds(0.5);
}

// Turns the stored solutions of levels 1 to 50 into journals without playing a board. They go into
// a separate save, so the app's own guest progress gains nothing from them.
std::vector<Core::GuestReplay> CloudSteps::BuildGuestArchive() const {
  const std::string path = scenario.PathOf("cloud-guest-transfer.json");
  // A file left by an earlier run would already hold clears, and the totals below would then prove
  // nothing.
  Check(!host.files.Exists(path), "Guest transfer QA requires a new output directory");
  Core::ProgressStore archive = app.LoadSave(path);
  for (int id = 1; id <= ImportedLevels; ++id) {
    const Core::Level& level = LevelOf(app.catalog, id);
    const std::optional<Core::GuestReplay> journal = SolvedJournal(level);
    Check(journal.has_value(), fmt::format("Guest fixture is not a real solution: {}", id));
    RecordAsGuest(archive, level, *journal);
  }
  archive.Save();
  const Core::SaveData& saved = archive.Data();
  // 50 levels at 3 stars give 150, and 50 first clears at 5 coins give 250. The replay count shows
  // that the levels kept their journals as well as their rewards.
  Check(archive.GetStats().totalStars == 150 && saved.economy.wallet.coins == 250 &&
            Count(saved.guestReplays) == ImportedLevels,
        "Independent guest archive must contain 50 solved proofs and 150 stars");
  // Returned as a copy, since the archive ends with this method.
  return saved.guestReplays;
}

Routine CloudSteps::CheckRegistration() {
  credentials = DisposableCredentials(host.random, "uniqueqa_", "QA mobile cloud");
  report.username = credentials.username;
  co_await Register(credentials, "Account registration");
  report.registered = true;
  report.accountId = account.AccountId();
  // Written before the first wallet check, so the account's name and id are on disk even if that
  // check fails.
  scenario.WriteReport("cloud-smoke-fixture.json", report);
  scenario.WriteReport("cloud-qa-account.json", report);
  Check(account.EconomyFresh() && Wallet(0, 0), "Registration must not grant resources automatically");
}

Routine CloudSteps::CheckImport(std::vector<Core::GuestReplay> journals) {
  // The limit is 180 seconds instead of the usual 25, as fifty solutions are verified in one
  // transfer.
  const GuestImportSummary first = co_await ImportGuest(journals, 180, "Transfer fifty authentic guest solutions");
  report.guestImported =
      Check(first.accepted == ImportedLevels && first.firstClears == ImportedLevels && first.coins == 250 &&
                first.rejected == 0 && Wallet(250, 0) && Count(Progression().client.best) == ImportedLevels,
            "Guest import did not verify exactly fifty first clears and 250 coins");

  // Sends the same journals a second time. Nothing may be accepted or paid, so the wallet stays at
  // 250/0.
  const GuestImportSummary again = co_await ImportGuest(journals, UsualWaitSeconds, "Duplicate guest archive");
  report.duplicateImportBlocked =
      Check(again.accepted == 0 && again.firstClears == 0 && again.coins == 0 && Wallet(250, 0),
            "Duplicate guest archive awarded resources or resubmitted identical records");

  const LeaderboardEnvelope ranking = co_await FreshStarRanking("Imported path fresh star ranking");
  // FreshStarRanking waits for a table that places the account, which is why `you` is read here
  // without a test.
  Check(ranking.you->stars == 150 && ranking.you->completed == ImportedLevels &&
            Count(ranking.entries) <= LeaderboardLength,
        "Fifty imported verified solutions did not produce 150 ranked stars: " + RankingDetails());
  co_await Capture("native-cloud-imported-stars.png");
  app.sheets.CloseOverlay();
}

Routine CloudSteps::CheckExpeditionGates() {
  // A copy, so `open` and `shut` point into a local list and not into the client's progression.
  const std::vector<ExpeditionGate> gates = Progression().expeditionGates;
  Check(gates.size() >= 2, "Server omitted expedition gates");
  const Core::ExpeditionGroup& first = app.catalog.Groups().at(0);
  const Core::ExpeditionGroup& second = app.catalog.Groups().at(1);
  // Found by group id, so the server may list its gates in another order than the catalogue.
  const ExpeditionGate* open = FindBy(gates, &ExpeditionGate::groupId, first.id);
  const ExpeditionGate* shut = FindBy(gates, &ExpeditionGate::groupId, second.id);
  // Fifty clears meet the first threshold of 50 and miss the second of 100. These literals depend
  // on ImportedLevels and must be looked at again if it changes.
  Check(open && open->unlocked && open->campaignRequired == 50 && open->campaignCompleted == ImportedLevels && shut &&
            !shut->unlocked && shut->campaignRequired == 100,
        "Fifty verified clears must open expedition one and keep expedition two locked");
  Check(app.Saves().ExpeditionAvailable(first) && !app.Saves().ExpeditionAvailable(second),
        "Mobile expedition gate differs from the verified server gate");

  const int opened = first.levelIds.at(0);
  app.Navigation().LoadExpedition(opened);
  co_await Wait([&] { return !app.BoardBusy() && app.CurrentLevelId() == opened; }, "Open verified expedition one");
  // Asked for while a level of the first expedition is open, so a refusal shows as an unchanged
  // level id.
  app.Navigation().LoadExpedition(second.levelIds.at(0));
  Check(app.CurrentLevelId() == opened, "Mobile opened locked expedition two");

  app.Navigation().ShowHome();
  // The fifty clears belong to the account and not to the local guest save, so the gate has to
  // close in guest practice.
  app.Saves().SwitchGuestPractice();
  co_await NextFrame();
  Check(!app.Saves().ExpeditionAvailable(first), "Local practice bypassed verified expedition gate");
  // The steps that follow count on the account's progress, so cloud practice has to be back before
  // they start.
  app.Saves().SwitchCloudPractice();
  co_await NextFrame();

  app.Collections().OpenAlbums();
  co_await Capture("native-cloud-expedition-gates.png");
  app.sheets.CloseOverlay();
  report.expeditionGatesVerified = true;
}

Routine CloudSteps::CheckWalletCommands() {
  // The wallet commands are wrapped in lambdas so that Command can supply the completion. `claim`
  // is sent twice below, with a new outcome each time.
  const auto buy = [this](Completion done) { account.PurchaseHints("hint_1", std::move(done)); };
  const bool bought = co_await Command(buy, "Buy one hint for sixty coins");
  // 250 - 60 = 190 coins, and the hints go from 0 to 1.
  report.hintPackBought = Check(bought && Wallet(190, 1), "Hint pack did not deduct 60 coins and grant one hint");

  const auto claim = [this](Completion done) { account.ClaimDailyReward(std::move(done)); };
  const bool claimed = co_await Command(claim, "Manual first daily reward");
  // 190 + 100 = 290 coins and 1 + 1 = 2 hints. The reward has moved on to day 2 but cannot be
  // claimed yet.
  report.rewardClaimed = Check(claimed && Wallet(290, 2) && Economy().daily.day == 2 && !Economy().daily.claimable,
                               "Manual day-one reward differs from 100 coins and one hint");
  const bool claimedAgain = co_await Command(claim, "Duplicate daily claim");
  report.rewardDuplicateBlocked = Check(!claimedAgain && Wallet(290, 2), "Same-day daily reward paid twice");
  app.Gift().OpenDailyRewards();
  co_await Capture("native-cloud-rewards.png");
  app.sheets.CloseOverlay();

  const auto equip = [this](Completion done) { account.EquipCosmetic(Core::CosmeticId::ChipPulse, std::move(done)); };
  const bool equipped = co_await Command(equip, "Reject unowned cosmetic");
  // A false completion is not enough: the classic chip must still be equipped and the wallet
  // untouched.
  report.unownedEquipBlocked =
      Check(!equipped && Economy().equipped.chip == Core::CosmeticId::ChipClassic && Wallet(290, 2),
            "Unowned cosmetic altered equipment or wallet");
  // The hint step needs a settled client, so this waits until it is idle and its economy is fresh
  // again.
  account.Refresh();
  co_await Wait([&] { return !account.Busy() && account.EconomyFresh(); }, "Refresh after denied equipment");
}

Routine CloudSteps::CheckHint() {
  app.Navigation().ShowHome();
  app.Navigation().PlayCurrentLevel();
  co_await Wait([&] { return !app.BoardBusy(); }, "Campaign fifty-one ticket");
  // No level is chosen here: with 1 to 50 cleared, the current level must come out as 51.
  Check(app.CurrentLevelId() == PlayedLevel, "Verified imported path did not continue at level fifty-one");

  app.Hints().RequestHint();
  co_await NextFrame();
  Check(app.sheets.IsOpen("hint-confirm") && Wallet(290, 2), "Opening cloud hint confirmation spent resources");
  Press("Пока сам");
  co_await NextFrame();
  // The move count is checked too, so a hint that was played but not charged would also fail.
  report.hintCancelFree = Check(!app.sheets.IsOpen() && Wallet(290, 2) && app.CurrentMoves() == 0,
                                "Canceling cloud hint changed wallet or board");

  app.Hints().RequestHint();
  co_await NextFrame();
  Press("Показать подсказку");
  // The wait itself holds the price: only 290/1, one hint less and the same coins, ends it. Any
  // other charge runs into the 30-second limit.
  co_await Await([&] { return !app.BoardBusy() && !account.Busy() && Wallet(290, 1); }, 30,
                 "Authoritative confirmed hint");
  MobileUiValidation::CheckHintArrow(app);
  report.hintSpent = true;
  co_await Capture("native-cloud-hint-confirmed.png");
}

Routine CloudSteps::CheckReplays() {
  const Core::Level& level = LevelOf(app.catalog, PlayedLevel);
  co_await Solve(level);
  co_await Await([&] { return HasBest(PlayedLevel) && account.PendingCount() == 0; }, 45, "Server replay verification");
  report.moves = FindBy(Progression().client.best, &Core::BestEntry::id, PlayedLevel)->moves;
  // The first clear pays 290 + 5 = 295 coins. A hint was used, so the result belongs in `best` but
  // must be absent from `cleanBest`.
  report.replayVerified = Check(report.moves == Count(level.solution) && Wallet(295, 1) && !HasCleanBest(PlayedLevel),
                                "Hinted fifty-one replay must award five first-clear coins and retain hinted status");
  co_await Capture("native-cloud-first-clear-prize.png");

  app.Navigation().LoadCampaign(PlayedLevel);
  co_await Wait([&] { return !app.BoardBusy(); }, "Replay fifty-one ticket");
  co_await Solve(level);
  // Waits on `cleanBest`, because `best` already holds level 51 from the hinted run and would not
  // show that the second one was verified.
  co_await Await([&] { return account.PendingCount() == 0 && HasCleanBest(PlayedLevel); }, 45,
                 "Clean repeat verification");
  report.repeatNoAward = Check(Wallet(295, 1), "Repeated campaign completion awarded coins twice");
  app.AccountScreen().OpenAccount();
  co_await Capture("native-cloud-account.png");
}

Routine CloudSteps::CheckLogin() {
  account.Logout();
  Check(!account.IsSignedIn() && !app.HasAccount(), "Logout retained account identity");
  // Takes the password out of the credentials as it is passed on. After this only their `name` is
  // read, for the ranked room.
  account.Login(credentials.username, std::exchange(credentials.password, ""));
  // Being signed in does not yet mean that the progress has arrived, so the best entry is part of
  // the wait.
  co_await Await([&] { return account.IsSignedIn() && !account.Busy() && HasBest(PlayedLevel); }, 35,
                 "Restore cloud path on login");
  report.loginRestored = Check(
      account.AccountId() == report.accountId && account.EconomyFresh() && Wallet(295, 1) && Economy().daily.day == 2,
      "Login did not restore wallet, reward step and owner");

  const LeaderboardEnvelope ranking = co_await FreshStarRanking("Fresh top-fifty star ranking");
  // 51 levels at 3 stars give 153. The rank has no upper limit here, so the account may stand
  // below the listed entries.
  report.starsRanked =
      Check(ranking.you->stars == 153 && ranking.you->completed == PlayedLevel && ranking.you->rank >= 1 &&
                Count(ranking.entries) <= LeaderboardLength,
            "Star leaderboard differs from fifty-one verified three-star results: " + RankingDetails());
  report.completed = ranking.you->completed;
  report.stars = ranking.you->stars;
  co_await Capture("native-cloud-rankings.png");
  app.sheets.CloseOverlay();
}

Routine CloudSteps::CheckDaily() {
  // Campaign level 51, left over from the earlier steps, stays under this bound and cannot end the
  // wait below by mistake.
  constexpr int FirstDailyId = 10000;
  app.Navigation().ShowHome();
  app.Daily().ShowDaily();
  co_await Wait(
      [&] { return !app.BoardBusy() && app.CurrentScreen() == "game" && app.CurrentLevelId() >= FirstDailyId; },
      "Authoritative daily ticket");
  const RunJournal* active = account.ActiveRun();
  report.authoritativeDaily =
      Check(active && !active->id.empty() && active->start.kind == RunKind::Daily && app.level.par > 2 &&
                app.level.dailyDate == Core::ProgressStore::MoscowDate(app.UtcMillis()),
            "Daily did not use the server-selected interesting field and ticket");
  co_await Capture("native-cloud-daily.png");
}

Routine CloudSteps::CheckRankedWaiting() {
  app.Navigation().ShowHome();
  rooms.CreateRanked(credentials.name);
  co_await Wait([&] { return !CurrentRoomCode().empty(); }, "Ranked room creation");
  // The client drops a board that it should not have been sent, so only the server's own words can show a leak.
  const HttpResponse reply = co_await Send(
      {.url = scenario.origin + "/api/rooms/" + CurrentRoomCode(), .bearer = Inspect(rooms).Session().Token()});
  // A body that is not a room snapshot gives nothing, so `sent` is tested before it is read.
  const std::optional<RoomSnapshot> sent = FromJson<RoomSnapshot>(reply.body, OnMismatch::Fail);
  report.rankedWaitingHidden = Check(HidesBoard(Room()) && reply.Succeeded() && sent && HidesBoard(*sent),
                                     "Ranked waiting room disclosed a playable board");
  co_await Capture("native-cloud-ranked-waiting.png");

  const Departure departure = LeaveRoom();
  co_await Await([&] { return departure.acknowledged.Arrived(); }, 20, "Ranked pre-start cancellation");
  report.leaveCancelled = Check(departure.acknowledged.Value(), "Server did not acknowledge ranked cancellation");
  // Without a refresh, the last check would look at figures from before the departure.
  account.Refresh();
  co_await Wait([&] { return !account.Busy(); }, "Final profile refresh");
  // Leaving a room that never started is not a game: the rating still counts none, and the wallet
  // keeps 295/1.
  Check(Progression().rating.games == 0 && Wallet(295, 1), "Pre-start cancellation changed rating or wallet");
}

Routine CloudSteps::Wait(Scenario::Condition condition, std::string stage, Scenario::Details details) const {
  return Await(std::move(condition), UsualWaitSeconds, std::move(stage), std::move(details));
}

// A refusal is an answer and comes back as false, so callers can expect one; only a missing answer
// or a client that stays busy fails the wait. The outcome lives in this coroutine's frame, so the
// condition may refer to it across the wait.
RoutineOf<bool> CloudSteps::Command(std::function<void(Completion)> send, std::string stage) const {
  const Outcome<bool> succeeded;
  send(succeeded.Receiver());
  co_await Wait([&] { return succeeded.Arrived() && !account.Busy(); }, stage);
  co_return succeeded.Value();
}

// Takes the level by value, so the coroutine owns the solution it walks through. It waits before a
// tap and not after the last one, so callers must wait for the result themselves.
Routine CloudSteps::Solve(Core::Level task) const {
  for (const int chipId : task.solution) {
    co_await Await([&] { return !app.BoardBusy(); }, 20, "Puzzle input ready");
    app.Play().TapChip(chipId);
    co_await Seconds(0.3);
  }
}

// A table counts as new when it is another object than the one held before the sheet opened.
// `before` keeps the old table alive, so its address cannot be reused by the new one. The kind and
// the account id are tested too, as another table may arrive first.
RoutineOf<LeaderboardEnvelope> CloudSteps::FreshStarRanking(std::string stage) const {
  const std::shared_ptr<const LeaderboardEnvelope> before = account.Leaderboard();
  const auto fresh = [&] {
    const auto now = account.Leaderboard();
    return now && now != before && now->kind == "stars" && now->you && now->you->accountId == report.accountId;
  };
  app.Rankings().OpenRankings();
  co_await Wait(fresh, stage, [this] { return RankingDetails(); });
  co_return *account.Leaderboard();
}

// The pointer is tested first, because waits call this while the progress may still be loading, as
// after a login.
bool CloudSteps::HasBest(int levelId) const {
  return account.Progression() && FindBy(Progression().client.best, &Core::BestEntry::id, levelId);
}

bool CloudSteps::HasCleanBest(int levelId) const {
  return account.Progression() && FindBy(Progression().client.cleanBest, &Core::BestEntry::id, levelId);
}

// Gives false while there is no economy, so it can serve as a wait condition as well as in a
// check. Both figures must match exactly.
bool CloudSteps::Wallet(int coins, int hints) const {
  return account.Economy() && Economy().wallet == Core::WalletBalance{.coins = coins, .hints = hints};
}

// Called during waits, so it copes with a missing table, a missing own entry and missing progress.
// `own` takes a pointer to a member: for `stars` it gives "153" once the account has 51 perfect
// levels.
std::string CloudSteps::RankingDetails() const {
  const auto board = account.Leaderboard();
  const LeaderboardEntry* you = board && board->you ? &*board->you : nullptr;
  const auto own = [you](auto field) { return you ? fmt::to_string(you->*field) : ""; };
  return fmt::format("kind={}, account={}, stars={}, completed={}, rank={}, entries={}, verifiedBest={}",
                     board ? board->kind : "", own(&LeaderboardEntry::accountId), own(&LeaderboardEntry::stars),
                     own(&LeaderboardEntry::completed), own(&LeaderboardEntry::rank),
                     board ? fmt::to_string(board->entries.size()) : "",
                     account.Progression() ? fmt::to_string(Progression().client.best.size()) : "null");
}

}  // namespace Vusk::QA
