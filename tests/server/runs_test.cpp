/*
 * Follows runs from opening to submission, hint, abandonment or expiry, and imports solutions that
 * guests made before signing up. The server judges a journal by its own board, so the tests send
 * forged, shortened and padded journals beside true ones. Requests are repeated under the same id,
 * often after a restart, to show that the answer is remembered and nothing is paid or charged
 * twice. The last tests import solutions made on the boards that levels had earlier.
 */
#include "account/wire/board_signature.hpp"
#include "account/wire/guest_import.hpp"
#include "account/wire/weekly_event.hpp"
#include "base/lists.hpp"
#include "core/puzzle/level_rules.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "server/services.hpp"
#include "tests/server/server_test.hpp"

namespace Vusk::Testing {
namespace {

using Networking::HintRequest;
using Networking::HintResponse;
using Networking::ImportBody;
using Networking::ImportEnvelope;
using Networking::ReplayResult;
using Networking::RunStart;
using Networking::RunTicket;
using Server::Status;

class Runs : public ServerTest {
 protected:
  Server::Reply Hint(const RunTicket& run, const HintRequest& request) {
    return server.Post("/api/runs/" + run.id + "/hint", request, anna.token);
  }

  /// The reference solution of the board, as a guest journal of its level.
  ImportBody ImportOf(const Core::Level& board) {
    // Only expedition boards carry a group id, which is how the kind is chosen here.
    Core::GuestReplay entry{.kind = board.groupId.empty() ? "campaign" : "expedition", .levelId = board.id};
    for (const auto& action : SolutionOf(board)) {
      entry.actions.push_back({action.type, action.chipId});
    }
    return {server.NewId(), {entry}};
  }
  ImportBody ImportOf(int levelId) { return ImportOf(Level(levelId)); }
  Server::Reply Import(const ImportBody& body) { return server.Post("/api/progress/import", body, anna.token); }

  /// Taps onward from the start until no win is left.
  static Journal DeadEnd(const Core::Level& level) {
    // The fixed seed makes the walk the same on each run.
    SeededRandom random(1);
    Journal journal;
    Core::BoardState state = Core::PuzzleEngine::Initial(level);
    for (int tap = 0; tap < Core::MaxJournalActions && Core::PuzzleEngine::Solve(level, state, 20000).solution; ++tap) {
      const int chipId = level.chips[random.Between(0, static_cast<int>(level.chips.size()) - 1)].id;
      // A tap that changes nothing is left out of the journal but still uses up a turn of the
      // loop, so the journal cannot grow beyond MaxJournalActions.
      if (const auto step = Core::PuzzleEngine::Step(level, state, chipId); step.changed) {
        state = step.state;
        journal.push_back({.type = "move", .chipId = chipId});
      }
    }
    return journal;
  }
};

TEST_F(Runs, PayAFirstClearOnceAndRepeatTheirAnswersAfterARestart) {
  const RunStart start{.requestId = server.NewId(), .kind = "campaign", .levelId = 1};
  const auto run = Read<RunTicket>(server.Post("/api/runs", start, anna.token));
  EXPECT_EQ(Networking::BoardSignature(*run.level), Networking::BoardSignature(Level(1)));
  EXPECT_EQ(Solve(run).result.coinReward.coins, 5);

  server.Restart();
  // Repeating the start request returns the run already made, not a second one.
  EXPECT_EQ(Read<RunTicket>(server.Post("/api/runs", start, anna.token)).id, run.id);
  // Submitting the finished run again repeats its first answer, 5 coins included, but the wallet
  // is not paid again. A new run of the cleared level earns 0, so the total stays at 5.
  EXPECT_EQ(Solve(run).result.coinReward.coins, 5);
  EXPECT_EQ(Solve(OpenCampaign(1)).result.coinReward.coins, 0);
  EXPECT_EQ(Wallet().coins, 5);
  EXPECT_EQ(Verified().cleanBest, (std::vector<Core::BestEntry>{{1, Level(1).par}}));
}

TEST_F(Runs, CountOnlyAJournalThatWinsOnTheServersBoard) {
  server.ClearCampaign(anna, 19);
  const RunTicket run = OpenCampaign(20);
  const Journal solution = SolutionOf(Level(20));
  // Puts extra actions in front of a complete solution, so whatever is refused is refused for
  // those actions and not for a missing win.
  const auto before = [&](Journal start) {
    start.insert(start.end(), solution.begin(), solution.end());
    return start;
  };
  const std::pair<Journal, const char*> forgeries[] = {
      {{}, "not_solved"},
      {Journal(solution.begin(), solution.end() - 1), "not_solved"},
      {before({{.type = "undo"}}), "journal_invalid"},
      {before({{.type = "win"}}), "journal_invalid"},
      {before({{.type = "move", .chipId = 99}}), "journal_invalid"},
      {before(Journal(300, {.type = "reset"})), "journal_invalid"},
  };
  for (const auto& [journal, error] : forgeries) {
    EXPECT_EQ(ErrorOf(Submit(run, journal)), error) << ToJson(journal);
  }
  // Still the 19 levels cleared at the start: no forgery counted.
  EXPECT_EQ(Verified().best.size(), 19U);

  // The same run is still open after the refusals. Undo and reset are legal here, and the moves
  // they take back are not counted, so the result equals par.
  const auto result =
      Read<ReplayResult>(Submit(run, before({solution[0], {.type = "undo"}, solution[0], {.type = "reset"}})));
  EXPECT_EQ(result.progression->client.best.back(), (Core::BestEntry{20, Level(20).par}));
}

TEST_F(Runs, OpenOnlyWhatThePlayerHasReached) {
  const auto& groups = ServerRig::Catalog().Groups();
  const RunStart firstAlbum{.kind = "expedition", .levelId = groups[0].levelIds[0]};
  // With 49 levels cleared, 50 is the last one open and 51 the first one locked.
  server.ClearCampaign(anna, 49);
  // Weeks are named by their Monday. Today, 2026-03-11, is a Wednesday and so names no week; index
  // 11 lies beyond the week's ten levels; and neither the coming week nor the one that began two
  // Mondays ago is open. An expedition level asked for as a campaign level is unknown, not locked.
  const std::pair<RunStart, const char*> cases[] = {
      {{.kind = "campaign", .levelId = 50}, ""},
      {{.kind = "campaign", .levelId = 51}, "level_locked"},
      {{.kind = "campaign", .levelId = -7}, "level_unknown"},
      {{.kind = "campaign", .levelId = firstAlbum.levelId}, "level_unknown"},
      {{.kind = "storm", .levelId = 1}, "level_unknown"},
      {firstAlbum, "expedition_locked"},
      {{.kind = "weekly", .week = Today, .localIndex = 1}, "request_invalid"},
      {{.kind = "weekly", .week = ThisWeek, .localIndex = 11}, "request_invalid"},
      {{.kind = "weekly", .week = "2026-03-16", .localIndex = 1}, "week_closed"},
      {{.kind = "weekly", .week = "2026-02-23", .localIndex = 1}, "week_closed"},
      {{.kind = "daily", .date = "2026-03-10", .templateId = "any"}, "daily_closed"},
  };
  for (const auto& [start, error] : cases) {
    EXPECT_EQ(ErrorOf(TryOpen(start)), error) << ToJson(start);
  }

  // The fiftieth clear opens the first expedition. Its levels pay no coins, and the second
  // expedition stays locked until 100.
  Solve(OpenCampaign(50));
  EXPECT_EQ(Solve(Open(firstAlbum)).result.coinReward.coins, 0);
  EXPECT_EQ(ErrorOf(TryOpen({.kind = "expedition", .levelId = groups[1].levelIds[0]})), "expedition_locked");
}

TEST_F(Runs, BelongToTheirPlayerAndEndWhenAbandonedOrExpired) {
  const TestPlayer boris = server.Register("boris");
  // With a hint in his wallet, boris can be refused only because the run is not his.
  server.Grant("boris", 0, 1);
  const RunTicket run = OpenCampaign(1);
  const Networking::RunCancellation cancellation{.id = run.id, .requestId = server.NewId()};
  // Another player's run gets the same answer on all three routes, run_unknown, so the reply does
  // not say that the run exists.
  for (const Server::Reply& reply :
       {server.Post("/api/runs/" + run.id + "/submit", Networking::Submit{SolutionOf(Level(1))}, boris.token),
        server.Post("/api/runs/" + run.id + "/hint", HintRequest{server.NewId()}, boris.token),
        server.Post("/api/runs/abandon", cancellation, boris.token)}) {
    EXPECT_EQ(ErrorOf(reply), "run_unknown");
  }

  EXPECT_EQ(server.Post("/api/runs/abandon", cancellation, anna.token).status, Status::Ok);
  EXPECT_EQ(ErrorOf(Submit(run, SolutionOf(Level(1)))), "run_closed");

  const RunTicket late = OpenCampaign(1);
  // As with sessions, the exact moment of expiry is already too late.
  clock.SetUtcMillis(late.expiresAt);
  EXPECT_EQ(ErrorOf(Submit(late, SolutionOf(Level(1)))), "run_expired");
}

TEST_F(Runs, ChargeAHintOnceAndRememberItWhateverTheJournalSays) {
  server.ClearCampaign(anna, 19);
  const RunTicket run = OpenCampaign(20);
  // The journal holds one tap, so the hint asked for is the one for the position after it.
  const HintRequest request{server.NewId(), {SolutionOf(Level(20))[0]}};
  EXPECT_EQ(ErrorOf(Hint(run, request)), "insufficient_hints");

  server.Grant("anna", 0, 2);
  // From a position that can no longer be won there is no hint to give, and none is charged: of
  // the two granted, one is left at the end, spent on the request that follows.
  EXPECT_EQ(ErrorOf(Hint(run, {server.NewId(), DeadEnd(Level(20))})), "hint_unavailable");
  const int chipId = Read<HintResponse>(Hint(run, request)).chipId;
  server.Restart();
  EXPECT_EQ(Read<HintResponse>(Hint(run, request)).chipId, chipId);
  EXPECT_EQ(Wallet().hints, 1);

  auto state = Core::PuzzleEngine::Initial(Level(20));
  for (const int tapped : {request.actions[0].chipId, chipId}) {
    state = Core::PuzzleEngine::Step(Level(20), state, tapped).state;
  }
  // The first tap and the hinted one together leave par - 2 moves, so the hint lies on a shortest
  // solution.
  EXPECT_EQ(Core::PuzzleEngine::Solve(Level(20), state, 20000).solution.value().size(), Level(20).par - 2U);

  // The journal submitted here mentions no hint, but the run remembers it. Level 20 therefore
  // joins the 19 best results and not the clean ones.
  const auto verified = Solve(run).progression->client;
  EXPECT_EQ(verified.best.size(), 20U);
  EXPECT_EQ(verified.cleanBest.size(), 19U);
}

TEST_F(Runs, KeepADaysChallengeForThoseWhoOpenedIt) {
  // Without a template id, the date asked for gives way to today's.
  const RunTicket run = Open({.kind = "daily", .date = "2031-01-01"});
  EXPECT_EQ(run.level->dailyDate, Today);
  EXPECT_EQ(Verified().dailyChallenge->templateId, run.level->templateId);

  clock.Advance(SecondsPerDay);
  // The extra progress must not change the challenge already opened, although today's is chosen
  // afresh.
  server.ClearCampaign(anna, 130);
  EXPECT_EQ(Open({.kind = "daily"}).level->dailyDate, "2026-03-12");
  const RunTicket restarted = Open({.kind = "daily", .date = Today, .templateId = run.level->templateId});
  EXPECT_EQ(restarted.level, run.level);
  // The result is filed under the challenge's own day, not the day on which it was solved.
  EXPECT_EQ(Solve(restarted).progression->client.dailyBest,
            (std::vector<Core::DailyBestEntry>{{Today, run.level->par}}));
}

TEST_F(Runs, EarnTheWeeksTokenWithTenPerfectResults) {
  Networking::WeeklyEvent week;
  server.Transact([&](Server::Services& services) { week = services.weeklyBoards.Current(); });
  ASSERT_EQ(week.levels.size(), 10U);
  // A week ends when the game day of the next Monday begins.
  EXPECT_EQ(week.endsAt, Date::Parse("2026-03-16")->GameDayStart());

  clock.SetUtcMillis(week.endsAt);  // Solutions made offline still arrive in the week after.
  for (const Core::Level& level : week.levels) {
    // Checked before each of the ten levels, so nine perfect results are not enough.
    EXPECT_TRUE(Verified().weeklyTokens.empty());
    const RunTicket run = Open({.kind = "weekly", .week = ThisWeek, .localIndex = level.localIndex});
    EXPECT_EQ(Networking::BoardSignature(run.level.value()), Networking::BoardSignature(level));
    Solve(run);
  }
  // Solving a level again after the token is earned must not bring a second one.
  Solve(Open({.kind = "weekly", .week = ThisWeek, .localIndex = 1}));
  EXPECT_EQ(ToJson(Verified().weeklyTokens), R"([{"week":"2026-03-09","source":"solo"}])");
  EXPECT_EQ(Verified().weeklyBest.size(), 10U);
}

TEST_F(Runs, OfferWeeksOfEveryThemeWithEveryGoalInSight) {
  constexpr int Themes = 5;
  const Date monday = Date::Parse(ThisWeek).value();
  server.Transact([&](Server::Services& services) {
    // Takes the boards of five Mondays in a row, 0 to 28 days on, straight from the service,
    // because a run cannot be opened for a week that has not begun.
    for (int week = 0; week < Themes; ++week) {
      for (const Core::Level& level : services.weeklyBoards.Of(monday.AddDays(7 * week)).levels) {
        EXPECT_FALSE(Core::HidesAGoal(level)) << level.title;
      }
    }
  });
}

TEST_F(Runs, NeverTellTheAnswerOfABoardThatThePlayerIsToSolve) {
  server.ClearCampaign(anna, 130);
  const RunTicket tickets[] = {OpenCampaign(2), Open({.kind = "daily"}),
                               Open({.kind = "weekly", .week = ThisWeek, .localIndex = 10})};
  for (const RunTicket& ticket : tickets) {
    EXPECT_EQ(ticket.level.value().solution, std::vector<int>{}) << ticket.level->id;
    // The board as sent, without its answer, must still be enough to solve it.
    EXPECT_NO_THROW(Solve(ticket)) << ticket.level->id;
  }
  const auto week = Read<Networking::WeeklyEvent>(server.Get("/api/events/weekly"));
  ASSERT_EQ(week.levels.size(), 10U);
  for (const Core::Level& level : week.levels) {
    EXPECT_EQ(level.solution, std::vector<int>{}) << level.localIndex;
  }
  // The answer is to be removed from what is sent, not from the service's own boards.
  server.Transact([&](Server::Services& services) {
    EXPECT_FALSE(services.weeklyBoards.Current().levels.front().solution.empty()) << "the server keeps its own copy";
  });
}

TEST_F(Runs, ImportFiftyGuestSolutionsInOrderAndPayEachOnce) {
  EXPECT_EQ(ErrorOf(Import(ImportOf(2))), "level_locked");
  ImportBody body = ImportOf(1);
  body.entries[0].actions.pop_back();
  EXPECT_EQ(ErrorOf(Import(body)), "not_solved");

  for (int levelId = 1; levelId <= 50; ++levelId) {
    body = ImportOf(levelId);
    // Each request carries one level, and the next is open only once this one is accepted. Fifty
    // first clears at 5 coins give the 250 checked at the end.
    ASSERT_EQ(Read<ImportEnvelope>(Import(body)).import_->coins, 5);
  }
  server.Restart();
  // The last body sent again reports its 5 coins as before without paying them; a new request for
  // the same level counts no first clear.
  const auto repeated = Read<ImportEnvelope>(Import(body));
  EXPECT_EQ(ToJson(*repeated.import_), ToJson(Networking::GuestImportSummary{1, 1, 5, 0, body.requestId}));
  EXPECT_TRUE(repeated.progression->expeditionGates[0].unlocked);
  EXPECT_EQ(Read<ImportEnvelope>(Import(ImportOf(50))).import_->firstClears, 0);
  EXPECT_EQ(Wallet().coins, 250);
}

// Level 77 had a chained chip standing on a goal until its board changed: a guest who solved it then, and signs up
// later, keeps the solution, and the campaign goes on from there.
TEST_F(Runs, ImportAGuestSolutionMadeOnTheBoardThatALevelHadBefore) {
  const auto wins = [](const Core::Level& level, const std::vector<int>& taps) {
    Core::BoardState state = Core::PuzzleEngine::Initial(level);
    for (const int chip : taps) {
      state = Core::PuzzleEngine::Step(level, state, chip).state;
    }
    return Core::PuzzleEngine::IsWon(level, state);
  };
  const std::vector<int> before = {0, 1};
  // The test depends on this: if the two taps won on the present board, the import would prove
  // nothing about the earlier one.
  ASSERT_FALSE(wins(Level(77), before)) << "no longer a solution of the present board";
  server.ClearCampaign(anna, 76);
  const int coins = Wallet().coins;

  ImportBody body = ImportOf(77);
  body.entries[0].actions = {{"move", 0}, {"move", 1}};
  const auto imported = Read<ImportEnvelope>(Import(body));
  EXPECT_EQ(ToJson(*imported.import_), ToJson(Networking::GuestImportSummary{1, 1, 5, 0, body.requestId}));
  EXPECT_EQ(Wallet().coins, coins + 5);
  // The result keeps its two moves as they were made, and level 78 can be imported next.
  EXPECT_TRUE(Contains(Verified().best, Core::BestEntry{77, 2}));
  EXPECT_TRUE(Contains(Verified().cleanBest, Core::BestEntry{77, 2}));
  EXPECT_EQ(Read<ImportEnvelope>(Import(ImportOf(78))).import_->accepted, 1);

  // One tap short of that solution solves neither board, and the refusal is the present board's.
  body = ImportOf(79);
  body.entries[0].actions = {{"move", 0}};
  const Server::Reply refused = Import(body);
  EXPECT_EQ(refused.status, Status::Unprocessable);
  EXPECT_EQ(ErrorOf(refused), "not_solved");
  // Levels 77 and 78 paid 5 coins each; the refused import of 79 added nothing.
  EXPECT_EQ(Wallet().coins, coins + 10);
  // Held in a variable because FindBy returns a pointer into the list, which must outlive the
  // call.
  const Networking::VerifiedProgress verified = Verified();
  EXPECT_EQ(FindBy(verified.best, &Core::BestEntry::id, 79), nullptr);

  // The daily templates keep their earlier boards as well, but no daily result moves in, whichever board it solves.
  const auto daily = std::ranges::find_if(ServerRig::Catalog().DailyTemplates(), [](const Core::Level& level) {
    return !ServerRig::Catalog().EarlierBoards(level.id).empty();
  });
  ASSERT_NE(daily, ServerRig::Catalog().DailyTemplates().end());
  for (const char* kind : {"daily", "campaign"}) {
    body = ImportOf(ServerRig::Catalog().EarlierBoards(daily->id).front());
    // Overrides the kind that ImportOf chose, so the template is refused both as a daily and under
    // a campaign label.
    body.entries[0].kind = kind;
    EXPECT_EQ(ErrorOf(Import(body)), "level_unknown") << kind;
  }
  EXPECT_EQ(Wallet().coins, coins + 10);
}

// Level 77's earlier board had a par one below the present one. A solution made there keeps its moves, as the guest's
// own save keeps them, and so may stand under the present par; but it earns what a shortest solution of the present
// board earns, and no more: the same stars, perfect and clean counts and coins, with or without a hint.
TEST_F(Runs, ASolutionMadeOnAnEarlierBoardEarnsWhatOneOnThePresentBoardEarns) {
  struct Earned {
    Server::StarTotals totals;
    int coins = 0;
    bool clean = false;
    int moves = 0;
  };
  const Core::Level& present = Level(77);
  const Core::Level& earlier = ServerRig::Catalog().EarlierBoards(77).at(0);
  // The comparison has a point only while the earlier board can be solved in fewer moves.
  ASSERT_LT(earlier.par, present.par);
  int players = 0;
  const auto earn = [&](const Core::Level& board, bool hinted) {
    // Each case needs a new player, since a first clear pays an account only once.
    const TestPlayer player = server.Register("player" + std::to_string(++players));
    server.ClearCampaign(player, 76);
    ImportBody body = ImportOf(board);
    if (hinted) {
      body.entries[0].actions.insert(body.entries[0].actions.begin(), {.type = "hint"});
    }
    Earned earned{.coins =
                      Read<ImportEnvelope>(server.Post("/api/progress/import", body, player.token)).import_->coins};
    server.Transact([&](Server::Services& services) { earned.totals = services.progress.Totals(player.id); });
    const Networking::VerifiedProgress verified = AccountOf(player).progression.value().client;
    earned.clean = FindBy(verified.cleanBest, &Core::BestEntry::id, 77) != nullptr;
    const Core::BestEntry* best = FindBy(verified.best, &Core::BestEntry::id, 77);
    // -1 marks a missing result, which cannot be mistaken for a count of moves.
    earned.moves = best == nullptr ? -1 : best->moves;
    return earned;
  };
  for (const bool hinted : {false, true}) {
    SCOPED_TRACE(hinted ? "with a hint" : "without a hint");
    const Earned before = earn(earlier, hinted);
    const Earned now = earn(present, hinted);
    EXPECT_EQ(before.totals.stars, now.totals.stars);
    EXPECT_EQ(before.totals.completed, now.totals.completed);
    EXPECT_EQ(before.totals.perfect, now.totals.perfect);
    EXPECT_EQ(before.coins, now.coins);
    // The hint costs the clean result on both boards alike.
    EXPECT_EQ(before.clean, !hinted);
    EXPECT_EQ(now.clean, !hinted);
    EXPECT_EQ(before.moves, earlier.par) << "the moves as they were made";
    EXPECT_EQ(now.moves, present.par);
  }
}

// The guest's solutions of the whole campaign and of the expeditions, each made on the first board that its level was
// released with and sent one a request, as the game does.
TEST_F(Runs, ImportEverySolutionMadeOnTheFirstBoardsOfTheLevels) {
  const Core::ContentCatalog& catalog = ServerRig::Catalog();
  int earlier = 0;
  // Relies on the catalogue's order: each level must already be open when its turn comes, so the
  // campaign levels have to precede the expeditions they unlock. One refusal would lock those
  // after it, so the loop stops at the first.
  for (const Core::Level& level : catalog.AllLevels()) {
    const std::vector<Core::Level>& boards = catalog.EarlierBoards(level.id);
    earlier += boards.empty() ? 0 : 1;
    const Server::Reply reply = Import(ImportOf(boards.empty() ? level : boards.front()));
    ASSERT_EQ(reply.status, Status::Ok) << level.id << ": " << ErrorOf(reply);
  }
  // Makes sure that at least one earlier board was really used.
  EXPECT_GT(earlier, 0);
  // Only campaign levels pay, 5 coins each, while the expeditions add results but no coins.
  EXPECT_EQ(Wallet().coins, 5 * Count(catalog.Campaign()));
  EXPECT_EQ(Count(Verified().best), Count(catalog.AllLevels()));
}

}  // namespace
}  // namespace Vusk::Testing
