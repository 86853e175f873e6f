// soak [FIRST_SEED [LAST_SEED]] [--minutes M]: two players who press, type, resize and go back at random, on a bad
// network and a bad disk, with either side restarted now and then and the server down for minutes at a time. When the
// mishaps stop, the game must settle, with no button left disabled anywhere near home that a fresh start enables.
// Every choice comes from the seed, so a failed seed repeats. Exits with 1 when any seed fails.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "account/account_client.hpp"
#include "account/runs/run_queue.hpp"
#include "account/storage/owned_file.hpp"
#include "app/play_mode.hpp"
#include "app/shell/navigator.hpp"
#include "base/digest.hpp"
#include "base/lists.hpp"
#include "base/text.hpp"
#include "core/content/expedition_requirement.hpp"
#include "platform/scene/scene.hpp"
#include "platform/widgets/widgets.hpp"
#include "player/saves/save_switcher.hpp"
#include "server/services.hpp"
#include "tests/game_rig/game_phone.hpp"
#include "tests/server_rig/world_server.hpp"

namespace Vusk::Testing {
namespace {

constexpr int StartingCoins = 5000;
const int FirstExpeditionLevels = Core::ExpeditionRequirement(0);
constexpr double SettleSeconds = 60;
/// The server goes down for a stretch of this many game seconds, now and then, while the players play on.
constexpr int ShortestOutage = 20;
constexpr int LongestOutage = 180;
/// Game seconds between the end of one stretch and the start of the next.
constexpr int LeastUptime = 60;
constexpr int MostUptime = 240;
/// How long the walk after settling waits, after a press, for the game to finish what the press began.
constexpr double WalkWaitSeconds = 10;
/// Texts that the players type: their logins, their password, and what a restless thumb might enter.
const std::vector<std::string> Typed = {"anna", "boris", ServerRig::Password, "x", "Привет", "12345", "  ", "a@b"};
const std::vector<std::pair<int, int>> Sizes = {{360, 640}, {360, 800}, {430, 932}, {800, 480}};
/// Presses that would end the soak for reasons of its own making: the account would be gone for good.
const std::vector<std::string> Untouched = {"Delete account", "Удалить"};

struct Player {
  GamePhone& phone;
  std::string username;
};

class Soak {
 public:
  Soak(std::uint64_t seed, double minutes) : dice(seed), seconds(minutes * 60) {}

  /// The failures; none when the seed passes.
  std::vector<std::string> Run() {
    for (Player& player : players) {
      accounts.push_back(server.Register(player.username));
      server.Grant(player.username, StartingCoins);
      // Half of the players come far enough along the campaign to open the first expedition.
      if (dice.Fraction() < 0.5) {
        server.ClearCampaign(accounts.back(), dice.Between(FirstExpeditionLevels, FirstExpeditionLevels + 10));
      }
      player.phone.Launch();
      player.phone.SignIn(player.username, ServerRig::Password);
    }
    StartMishaps();
    const double end = world.clock.MonotonicSeconds() + seconds;
    double nextOutage = world.clock.MonotonicSeconds() + dice.Between(LeastUptime, MostUptime);
    double outageEnds = 0;
    while (world.clock.MonotonicSeconds() < end) {
      Player& player = players[dice.Between(0, 1)];
      Act(player);
      Note(player);
      NoteQueuedSolutions(player);
      const double now = world.clock.MonotonicSeconds();
      if (!server.Running() && now >= outageEnds) {
        server.Restart();
        nextOutage = now + dice.Between(LeastUptime, MostUptime);
      } else if (server.Running() && now >= nextOutage) {
        // A long stretch in which every connection is refused.
        server.Stop();
        const int length = dice.Between(ShortestOutage, LongestOutage);
        outageEnds = now + length;
        ++outages;
        outageSeconds += length;
      } else if (server.Running() && dice.Fraction() < 0.002) {
        server.Restart();
      }
    }
    StopMishaps();
    Settle();
    Check();
    return failures;
  }

  /// Where the players have been: "home", "game solo/daily" and so on, and "sheet <kind>".
  std::map<std::string, int> reached;
  int missedActions = 0;
  int outages = 0;
  int outageSeconds = 0;
  /// The places that the walk after settling looked at for stuck buttons, with how many paths led there.
  std::map<std::string, int> walked;
  int solutionsSent = 0;
  int solutionsQueued = 0;
  /// What the players had to retry or refresh when the mishaps stopped, as the game offers them.
  std::map<std::string, int> recoveries;

 private:
  // ---- The players' hands.

  void Act(Player& player) {
    GamePhone& phone = player.phone;
    if (!phone.Running()) {
      phone.Launch();
      return;
    }
    const double roll = dice.Fraction();
    try {
      // On a board, the players mostly play it.
      if (phone.App().CanPlay() && dice.Fraction() < 0.5) {
        dice.Fraction() < 0.8 ? phone.SolveBoard() : phone.MakeMove();
      } else if (roll < 0.35) {
        PressSomething(phone);
      } else if (roll < 0.55) {
        if (phone.App().CanPlay()) {
          dice.Fraction() < 0.8 ? phone.SolveBoard() : phone.MakeMove();
        } else {
          PressSomething(phone);
        }
      } else if (roll < 0.65) {
        phone.Back();
      } else if (roll < 0.70) {
        TypeSomething(phone);
      } else if (roll < 0.73) {
        const auto& [width, height] = Sizes[dice.Between(0, Count(Sizes) - 1)];
        phone.Resize(width, height);
      } else if (roll < 0.75) {
        phone.Pause();
        world.Run(dice.Between(1, 40));
        phone.Resume();
      } else if (roll < 0.76) {
        phone.Close();
        phone.Launch();
      } else if (roll < 0.765) {
        phone.Kill();
        phone.Launch();
      } else if (roll < 0.77) {
        DamageAFile(phone);
      } else {
        world.Frames(dice.Between(1, 120));
      }
    } catch (const std::runtime_error&) {
      // The rig could not do it: the control went away, the board changed under the thumb. So do players.
      ++missedActions;
      world.Frames();
    }
  }

  void PressSomething(GamePhone& phone) {
    Scene& scene = phone.GetHost().GetScene();
    scene.UpdateLayout();
    std::vector<Ref<Node>> pressable;
    // The whole scene, for a placeholder advert has a canvas of its own.
    for (const Ref<Button>& button : scene.Root()->All<Button>()) {
      const Ref<Node> node = button;
      const std::string text = node->First<TextLabel>() ? node->First<TextLabel>()->Text() : "";
      const bool untouched = std::ranges::any_of(Untouched, [&](const std::string& word) {
        return node->Name().find(word) != std::string::npos || text.find(word) != std::string::npos;
      });
      if (button->AcceptsInput() && !untouched) {
        pressable.push_back(node);
      }
    }
    if (pressable.empty()) {
      phone.Back();
      return;
    }
    phone.Press(pressable[dice.Between(0, Count(pressable) - 1)]);
    world.Frames(dice.Between(1, 30));
  }

  void TypeSomething(GamePhone& phone) {
    if (!phone.GetHost().GetScene().WantsText()) {
      PressSomething(phone);
      return;
    }
    phone.Type(Typed[dice.Between(0, Count(Typed) - 1)]);
  }

  /// Cuts a stored file short or flips a byte in it, as a worn disk or a killed write might, while the game is off,
  /// and starts it again on the damage.
  void DamageAFile(GamePhone& phone) {
    std::map<std::string, std::string>& contents = phone.files.contents;
    if (contents.empty()) {
      return;
    }
    phone.Kill();
    Damage(contents);
    phone.Launch();
  }

  void Damage(std::map<std::string, std::string>& contents) {
    auto file = std::next(contents.begin(), dice.Between(0, Count(contents) - 1));
    std::string& bytes = file->second;
    if (bytes.empty()) {
      return;
    }
    const auto at = static_cast<std::size_t>(dice.Between(0, static_cast<int>(bytes.size()) - 1));
    if (dice.Fraction() < 0.5) {
      bytes.resize(at);
    } else {
      bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
    }
  }

  void Note(const Player& player) {
    const GamePhone& phone = player.phone;
    if (!phone.Running()) {
      return;
    }
    const UI::VuskApp& app = phone.App();
    std::string where = std::string(app.CurrentScreen());
    if (app.gameVisible) {
      where += " " + std::string(UI::ModeName(app.CurrentMode()));
      if (app.IsSolo()) {
        where += !app.level.dailyDate.empty() ? "/daily"
                 : !app.level.eventId.empty() ? "/event"
                 : !app.level.groupId.empty() ? "/expedition"
                                              : "/campaign";
      }
    }
    ++reached[where];
    if (const std::string sheet = phone.SheetKind(); !sheet.empty()) {
      ++reached["sheet " + sheet];
    }
  }

  /// The runs whose won journal the game has written whole, to the queue of solutions and to its copy, so that a kill,
  /// or one damaged file with it, cannot lose it. One whose write failed was never queued durably: the game said so.
  void NoteQueuedSolutions(const Player& player) {
    for (const TestPlayer& account : accounts) {
      const std::string path = fmt::format("{}/vusk-account-{}.replays.json", Phone::DataFolder, Sha256Hex(account.id));
      const std::set<std::string> written = FinishedIn(player.phone, path, account.id);
      for (const std::string& runId : FinishedIn(player.phone, path + ".backup", account.id)) {
        if (written.contains(runId)) {
          durablyQueued.insert(runId);
        }
      }
    }
  }

  /// The runs of the won journals in a queue file, read as the game reads it.
  static std::set<std::string> FinishedIn(const GamePhone& phone, const std::string& path, const std::string& owner) {
    std::set<std::string> runIds;
    const auto file = phone.files.contents.find(path);
    const std::optional<std::string> text =
        file != phone.files.contents.end() ? Networking::UnsealedText(file->second) : std::nullopt;
    const auto queue = text ? FromJson<Networking::ReplayQueue>(*text, OnMismatch::Fail) : std::nullopt;
    if (queue && queue->owner == owner) {
      for (const Networking::RunJournal& journal : queue->runs) {
        if (journal.finished && journal.owner == owner && !journal.id.empty()) {
          runIds.insert(journal.id);
        }
      }
    }
    return runIds;
  }

  // ---- The mishaps.

  Fault SomeFault() {
    const Fault faults[] = {Fault::LoseRequest(), Fault::LoseReply(), Fault::Garbage(), Fault::Answer(503),
                            Fault::Answer(500),   Fault::Delay(3),    Fault::Delay(40), Fault::DelayRequest(2)};
    return dice.Fraction() < 0.15 ? faults[dice.Between(0, Count(std::span(faults)) - 1)] : Fault{};
  }

  void StartMishaps() {
    for (Player& player : players) {
      player.phone.network.faults = [this](const HttpRequest&) { return SomeFault(); };
      player.phone.files.fails = [this](FileOperation operation, const std::string&) {
        return operation != FileOperation::Read && dice.Fraction() < 0.03;
      };
    }
  }

  void StopMishaps() {
    for (Player& player : players) {
      player.phone.network.faults = nullptr;
      player.phone.network.StopFailing();
      player.phone.files.StopFailing();
    }
    if (!server.Running()) {
      server.Restart();
    }
  }

  // ---- Settling, and what must hold then.

  void Settle() {
    for (Player& player : players) {
      GamePhone& phone = player.phone;
      if (!phone.Running()) {
        phone.Launch();
      }
      phone.Resume();
      SitThroughAdvert(phone);
      for (int press = 0; press < 12 && (phone.App().gameVisible || !phone.SheetKind().empty()); ++press) {
        phone.Back();
        world.Frames(30);
      }
    }
    world.Run(SettleSeconds);
    for (Player& player : players) {
      WaitUntilIdle(player);
      const Networking::AccountClient& account = player.phone.App().Account();
      if (!account.IsSignedIn() || account.Account()->username != player.username) {
        try {
          player.phone.App().Account().Logout();
          world.Run(2);
          player.phone.SignIn(player.username, ServerRig::Password);
        } catch (const std::runtime_error& failure) {
          Fail(player, fmt::format("cannot sign in again: {}", failure.what()));
        }
      }
    }
    world.Run(SettleSeconds);
    for (Player& player : players) {
      WaitUntilIdle(player);
      // The game leaves an attempt at a rewarded video that it could not finish to its player, who either claims
      // the reward of a video watched to its end or cancels the attempt, as its recovery button offers.
      Networking::AccountClient& account = player.phone.App().Account();
      if (account.HasPendingRewarded()) {
        account.PendingRewardedEarned() ? account.RetryPendingRewarded({}) : account.CancelRewarded("", {});
        Recovered(player, "rewarded video");
      }
      // So it does with a purchase, a claim or a quest's reward whose answer it never read, which it may repeat
      // safely, and with a balance that it marks as out of date.
      if (account.HasPendingEconomyOperation()) {
        account.RetryEconomyOperation({});
        Recovered(player, "economy operation");
      }
      if (account.HasPendingQuestClaim()) {
        account.RetryQuestClaim({});
        Recovered(player, "quest claim");
      }
      if (!account.EconomyFresh()) {
        account.Refresh();
        Recovered(player, "stale balance");
      }
    }
  }

  /// A player who sees an advert lets it play to its end, and closes it.
  void SitThroughAdvert(GamePhone& phone) {
    for (int wait = 0; wait < 30 && phone.Find("CloseAdvert"); ++wait) {
      world.Run(1);
    }
    if (phone.Find("CloseAdvert")) {
      phone.Press("CloseAdvert");
      world.Frames(30);
    }
  }

  void Recovered(Player& player, const std::string& what) {
    ++recoveries[what];
    world.Run(10);
    WaitUntilIdle(player);
  }

  void WaitUntilIdle(Player& player) {
    const Networking::AccountClient& account = player.phone.App().Account();
    if (!world.RunUntil([&] { return !account.Busy() && !account.QuestsBusy(); }, SettleSeconds)) {
      Fail(player, "the account client is still busy a minute after the mishaps stopped");
    }
  }

  // ---- The walk through the places that a player can reach from home, after settling.

  /// A button as the walk knows it again: its name and its caption.
  static std::string Identity(const Ref<Button>& button) {
    const Ref<Node> node = button;
    const Ref<TextLabel> label = node->First<TextLabel>();
    return label && !label->Text().empty() ? fmt::format("{} «{}»", node->Name(), label->Text()) : node->Name();
  }

  /// Presses that the walk leaves alone: those that would end the session or the account, and the checks with them;
  /// the chips, which would play the board; and the claims and rewarded videos, which would bring coins or hints.
  /// Either of the last two would change what the second walk finds.
  static bool LeftAlone(const Ref<Button>& button) {
    const Ref<Node> node = button;
    const Ref<TextLabel> label = node->First<TextLabel>();
    const std::string caption = label ? label->Text() : "";
    const std::string identity = Identity(button);
    return std::ranges::any_of(Untouched,
                               [&](const std::string& word) { return identity.find(word) != std::string::npos; }) ||
           caption.starts_with("Выйти") || node->Name().starts_with("Chip ") || node->Name().starts_with("Quest ") ||
           node->Name().starts_with("Rewarded") || caption.starts_with("Забрать");
  }

  /// The buttons that a press can reach now: those of the open sheet, or those of the screen when none is open.
  static std::vector<Ref<Button>> Pressable(const GamePhone& phone) {
    const UI::VuskApp& app = phone.App();
    phone.GetHost().GetScene().UpdateLayout();
    const Ref<Node> top = app.sheets.IsOpen() ? app.sheets.Overlay() : app.shell;
    std::vector<Ref<Button>> buttons;
    if (top) {
      for (const Ref<Button>& button : top->All<Button>()) {
        if (button->AcceptsInput() && !LeftAlone(button)) {
          buttons.push_back(button);
        }
      }
    }
    return buttons;
  }

  /// Where the player is, as Note names it.
  static std::string Place(const GamePhone& phone) {
    const UI::VuskApp& app = phone.App();
    std::string where(app.CurrentScreen());
    if (app.gameVisible) {
      where += fmt::format(" {}", UI::ModeName(app.CurrentMode()));
    }
    if (const std::string sheet = phone.SheetKind(); !sheet.empty()) {
      where += " · sheet " + sheet;
    }
    return where;
  }

  /// Lets the game finish what a press began: its requests, its busy flags, its animations.
  void Calm(GamePhone& phone) {
    world.Frames(30);
    const UI::VuskApp& app = phone.App();
    const Networking::AccountClient& account = app.Account();
    (void)world.RunUntil(
        [&] { return !account.Busy() && !account.QuestsBusy() && !app.networkBusy && !app.solving && !app.animating; },
        WalkWaitSeconds);
    world.Frames(30);
  }

  /// Closes sheets and leaves the board until the home screen shows alone, on the path that the walk began on: a press
  /// may have gone from the cloud path to local practice, or back.
  void GoHome(GamePhone& phone) {
    UI::VuskApp& app = phone.App();
    SitThroughAdvert(phone);
    for (int press = 0; press < 12 && (app.gameVisible || !phone.SheetKind().empty()); ++press) {
      phone.Back();
      world.Frames(30);
    }
    if (app.gameVisible || !phone.SheetKind().empty()) {
      app.sheets.CloseOverlay();
      app.Navigation().ShowHome();
    }
    if (app.localPractice != walkingLocally) {
      walkingLocally ? app.Saves().SwitchGuestPractice() : app.Saves().SwitchCloudPractice();
    }
    Calm(phone);
  }

  /// Presses the button at that place in the list of pressable ones; false when there is none or it cannot be hit.
  bool PressAt(GamePhone& phone, int index) {
    const std::vector<Ref<Button>> buttons = Pressable(phone);
    if (index >= Count(buttons)) {
      return false;
    }
    try {
      phone.Press(Ref<Node>(buttons[index]));
    } catch (const std::runtime_error&) {
      return false;
    }
    Calm(phone);
    return true;
  }

  /// Where each path of presses from home led, and what was disabled there. The path names each press by the place it
  /// was made in and the button's place in the list, so that a second walk in a fresh start retraces it.
  struct Stop {
    std::string place;
    /// The buttons on show, screen and sheet, and those of them that take no presses.
    std::set<std::string> shown;
    std::set<std::string> disabled;
  };

  static Stop Look(const GamePhone& phone) {
    Stop stop{.place = Place(phone)};
    phone.GetHost().GetScene().UpdateLayout();
    for (const Ref<Button>& button : phone.App().safeRoot->All<Button>()) {
      stop.shown.insert(Identity(button));
      if (!button->AcceptsInput()) {
        stop.disabled.insert(Identity(button));
      }
    }
    return stop;
  }
  using Walked = std::map<std::vector<int>, Stop>;

  /// Goes from home to every place one or two presses away, and notes the buttons of each that it reaches. A press
  /// that leaves the player where it was, or takes it home, is not noted and leads no further.
  Walked Walk(GamePhone& phone) {
    Walked stops;
    walkingLocally = phone.App().localPractice;
    GoHome(phone);
    stops[{}] = Look(phone);
    const int fromHome = Count(Pressable(phone));
    for (int first = 0; first < fromHome; ++first) {
      GoHome(phone);
      if (!phone.Running() || !PressAt(phone, first) || !phone.Running() || Place(phone) == "home") {
        continue;
      }
      const std::string firstPlace = Place(phone);
      stops[{first}] = Look(phone);
      const int fromThere = Count(Pressable(phone));
      for (int second = 0; second < fromThere; ++second) {
        GoHome(phone);
        if (!PressAt(phone, first) || Place(phone) != firstPlace || !PressAt(phone, second)) {
          continue;
        }
        if (const std::string place = Place(phone); place != firstPlace && place != "home") {
          stops[{first, second}] = Look(phone);
        }
      }
    }
    GoHome(phone);
    return stops;
  }

  /// After settling no button may be left disabled that the same game, started afresh on the same files and the same
  /// server, takes presses on at the same place: only a request that never ended or a busy flag never cleared can
  /// tell the two apart. A button disabled for a reason that the player's state gives (too few coins, a reward
  /// already claimed, nothing to undo) is disabled in the fresh start as well. A fresh start plays on the account's
  /// cloud path; a player who settled in local practice is walked there too, and then on the cloud path, and the
  /// fresh start is walked on both.
  void CheckNothingStuck(Player& player) {
    GamePhone& phone = player.phone;
    const bool local = phone.App().localPractice;
    Walked settledLocal;
    if (local) {
      settledLocal = Walk(phone);
      phone.App().Saves().SwitchCloudPractice();
      Calm(phone);
    }
    const Walked settled = Walk(phone);
    phone.Launch();
    world.Run(SettleSeconds / 2);
    WaitUntilIdle(player);
    Compare(player, settled, Walk(phone), "");
    if (local) {
      phone.App().Saves().SwitchGuestPractice();
      Calm(phone);
      Compare(player, settledLocal, Walk(phone), " in local practice");
    }
  }

  void Compare(const Player& player, const Walked& settled, const Walked& fresh, std::string_view path) {
    std::set<std::pair<std::string, std::string>> stuck;
    for (const auto& [presses, stop] : settled) {
      ++walked[stop.place + std::string(path)];
      const auto again = fresh.find(presses);
      if (again == fresh.end() || again->second.place != stop.place) {
        continue;
      }
      for (const std::string& name : EnabledButtons(again->second, stop)) {
        stuck.emplace(stop.place + std::string(path), name);
      }
    }
    for (const auto& [place, name] : stuck) {
      Fail(player,
           fmt::format("at {}, \"{}\" stays disabled, yet takes presses once the game starts again", place, name));
    }
  }

  /// The buttons disabled at the settled stop that the fresh one shows enabled.
  static std::set<std::string> EnabledButtons(const Stop& fresh, const Stop& settled) {
    std::set<std::string> names;
    for (const std::string& name : settled.disabled) {
      if (!fresh.disabled.contains(name) && fresh.shown.contains(name)) {
        names.insert(name);
      }
    }
    return names;
  }

  void Check() {
    for (Player& player : players) {
      GamePhone& phone = player.phone;
      const Networking::AccountClient& account = phone.App().Account();
      if (account.PendingCount() != 0) {
        Fail(player, fmt::format("{} solutions are still queued", account.PendingCount()));
      }
      if (account.HasPendingRewarded()) {
        Fail(player, "a rewarded video is still pending");
      }
      CheckWallet(player, "after settling");
      CheckNothingStuck(player);
      WaitUntilIdle(player);
      CheckWallet(player, "after a fresh start and a walk");
      if (phone.App().Account().PendingCount() != 0) {
        Fail(player, "the fresh start found solutions still queued");
      }
    }
    CheckVerifiedOnce();

    const Server::LedgerTotals coins = server.Coins();
    if (coins.issued != coins.withPlayers + coins.inEscrow) {
      Fail(fmt::format("the server issued {} coins, yet players hold {} and escrow {}", coins.issued, coins.withPlayers,
                       coins.inEscrow));
    }
    for (const RecordedLog* log : {&server.log, &anna.log, &boris.log}) {
      for (const std::string& error : log->errors) {
        Fail(fmt::format("error logged by the {}: {}", log == &server.log ? "server" : "game", error));
      }
    }
  }

  void CheckWallet(Player& player, std::string_view when) {
    const Networking::AccountClient& account = player.phone.App().Account();
    if (!account.IsSignedIn() || !account.Economy()) {
      Fail(player, fmt::format("not signed in {}", when));
      return;
    }
    if (!account.EconomyFresh()) {
      Fail(player, fmt::format("{}: the game still calls its balance out of date", when));
    }
    const Core::WalletBalance mine = account.Economy()->wallet;
    const Core::WalletBalance theirs = server.WalletOf(player.username);
    if (mine != theirs) {
      Fail(player, fmt::format("{}: the game's wallet holds {} coins and {} hints, the server's {} and {}", when,
                               mine.coins, mine.hints, theirs.coins, theirs.hints));
    }
  }

  /// Each solution that was durably queued has been verified, and a run keeps the first verdict that it got.
  void CheckVerifiedOnce() {
    std::set<std::string> runIds;
    for (const Player& player : players) {
      NoteQueuedSolutions(player);
      for (const HttpRequest& request : player.phone.network.Sent("/submit")) {
        runIds.insert(TargetOf(request));
      }
    }
    solutionsSent = Count(runIds);
    solutionsQueued = Count(durablyQueued);
    for (const std::string& runId : durablyQueued) {
      bool verified = false;
      server.Transact([&](Server::Services& services) {
        for (const TestPlayer& account : accounts) {
          try {
            verified = verified || services.runs.Require(account.id, runId).result.has_value();
          } catch (const std::exception&) {
            // Not this account's run.
          }
        }
      });
      if (!verified) {
        Fail(fmt::format("the solution of run {} was queued on disk and never verified", runId));
      }
    }
  }

  void Fail(const Player& player, const std::string& what) { Fail(player.username + ": " + what); }
  void Fail(const std::string& what) { failures.push_back(what); }

  SeededRandom dice;
  const double seconds;
  World world;
  WorldServer server{world};
  GamePhone anna{world};
  GamePhone boris{world};
  Player players[2] = {{anna, "anna"}, {boris, "boris"}};
  std::vector<TestPlayer> accounts;
  std::set<std::string> durablyQueued;
  /// Whether the walk under way keeps to local practice.
  bool walkingLocally = false;
  std::vector<std::string> failures;
};

}  // namespace
}  // namespace Vusk::Testing

int main(int argc, char** argv) {
  using namespace Vusk::Testing;
  std::vector<std::uint64_t> seeds;
  double minutes = 10;
  for (int index = 1; index < argc; ++index) {
    const std::string argument = argv[index];
    if (argument == "--minutes" && index + 1 < argc) {
      minutes = std::atof(argv[++index]);
    } else {
      seeds.push_back(std::strtoull(argument.c_str(), nullptr, 10));
    }
  }
  if (seeds.empty()) {
    seeds = {1};
  }
  if (seeds.size() == 2 && seeds[1] > seeds[0]) {
    const std::uint64_t last = seeds[1];
    seeds.pop_back();
    for (std::uint64_t seed = seeds[0] + 1; seed <= last; ++seed) {
      seeds.push_back(seed);
    }
  }

  std::map<std::string, int> everywhere;
  std::map<std::string, int> walkedEverywhere;
  std::vector<std::uint64_t> failed;
  for (const std::uint64_t seed : seeds) {
    fmt::print("seed {}: ", seed);
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    Soak soak(seed, minutes);
    std::vector<std::string> failures;
    try {
      failures = soak.Run();
    } catch (const std::exception& failure) {
      failures.push_back(fmt::format("the soak stopped: {}", failure.what()));
    }
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fmt::print(
        "{} in {:.1f} s, {} places, {} solutions queued on disk and {} sent, {} actions missed, server down {} times "
        "for {} s, {} places walked after settling\n",
        failures.empty() ? "passed" : "FAILED", took, soak.reached.size(), soak.solutionsQueued, soak.solutionsSent,
        soak.missedActions, soak.outages, soak.outageSeconds, soak.walked.size());
    for (const std::string& failure : failures) {
      fmt::print("  {}\n", failure);
    }
    for (const auto& [what, times] : soak.recoveries) {
      fmt::print("  recovered by the player: {} ({})\n", what, times);
    }
    for (const auto& [place, times] : soak.reached) {
      everywhere[place] += times;
    }
    for (const auto& [place, paths] : soak.walked) {
      walkedEverywhere[place] += paths;
    }
    if (!failures.empty()) {
      failed.push_back(seed);
    }
  }
  fmt::print("reached, with the steps spent there:\n");
  for (const auto& [place, times] : everywhere) {
    fmt::print("  {:<32} {}\n", place, times);
  }
  fmt::print("walked after settling, with the paths that led there:\n");
  for (const auto& [place, paths] : walkedEverywhere) {
    fmt::print("  {:<48} {}\n", place, paths);
  }
  if (!failed.empty()) {
    fmt::print("failed seeds, each repeats with `soak SEED --minutes {}`:", minutes);
    for (const std::uint64_t seed : failed) {
      fmt::print(" {}", seed);
    }
    fmt::print("\n");
    return 1;
  }
  fmt::print("all {} seeds passed\n", seeds.size());
  return 0;
}
