/*
 * Stores each account's verified results and answers questions about them through the shared
 * rules. Reads copy a VerifiedProgress record into a ProgressStore in memory. Changes load the
 * record, alter it and store it whole in Update, and UpdateByRules adds the step that lets the
 * rules decide what a result changes. Recording a level also rewrites the account's row in
 * star_totals, from which totals and the ranking are read without opening the records.
 */
#include "server/solo/progress.hpp"

#include <algorithm>
#include <tuple>
#include <utility>

#include "account/wire/weekly_event.hpp"
#include "base/lists.hpp"
#include "core/content/expedition_requirement.hpp"
#include "server/content.hpp"
#include "server/http/refusal.hpp"
#include "server/wallet/ledger.hpp"

namespace Vusk::Server {
namespace {

using Core::ProgressStore;
using Networking::VerifiedProgress;
using Networking::WeeklyBest;

// Keeps one entry for each week and index. A repeat can only lower the moves, so 9, then 7, then 8
// leaves 7, and the par of the first entry stays.
void PutWeeklyBest(std::vector<WeeklyBest>& bests, const WeeklyBest& result) {
  auto* best =
      FindIf(bests, [&](const WeeklyBest& old) { return old.week == result.week && old.index == result.index; });
  if (best == nullptr) {
    bests.push_back(result);
  } else {
    best->moves = std::min(best->moves, result.moves);
  }
}

// The count stands for different boards only because PutWeeklyBest keeps the entries unique; a
// duplicate would count twice. A board not solved yet has no entry, so nine boards within par are
// not enough.
bool IsPerfectWeek(const std::vector<WeeklyBest>& bests, const std::string& week) {
  return std::ranges::count_if(bests, [&](const WeeklyBest& best) {
           return best.week == week && best.moves <= best.par;
         }) == Networking::WeeklyLevels;
}

// Returns false when the week already has its token, which keeps the first source and lets the
// caller report the token just once.
bool AddToken(VerifiedProgress& verified, const Networking::WeekToken& token) {
  if (FindBy(verified.weeklyTokens, &Networking::WeekToken::week, token.week) != nullptr) {
    return false;
  }
  verified.weeklyTokens.push_back(token);
  return true;
}

}  // namespace

Progress::Progress(Database& storage, const Content& gameContent, Ledger& coinLedger)
    : database(storage), records(storage, "progress"), content(gameContent), ledger(coinLedger) {
  // These are sums derived from the records, kept in columns so that SQL can sort by them.
  database.Migrate("progress", {R"(
    CREATE TABLE star_totals (
      account_id TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
      stars INTEGER NOT NULL,
      completed INTEGER NOT NULL,
      perfect INTEGER NOT NULL
    ) STRICT)"});
}

// Weekly results and tokens stay out, as the rules are not given them. A new field that the rules
// may change has to be added both here and to the copying back in UpdateByRules.
ProgressStore Progress::Rules(const VerifiedProgress& verified) const {
  return {content.catalog,
          content.medals,
          {.best = verified.best,
           .cleanBest = verified.cleanBest,
           .dailyBest = verified.dailyBest,
           .dailyDates = verified.dailyDates,
           .dailyChallenge = verified.dailyChallenge,
           .coopWins = verified.coopWins,
           .duelWins = verified.duelWins}};
}

std::vector<Networking::ExpeditionGate> Progress::Gates(const ProgressStore& rules) const {
  const int completed = rules.CampaignCompleted();
  std::vector<Networking::ExpeditionGate> gates;
  for (const Core::ExpeditionGroup& group : content.catalog.Groups()) {
    // The number of gates built so far is this group's position from 0, so the order of groups in
    // the catalog decides how much each one requires.
    const int required = Core::ExpeditionRequirement(Count(gates));
    gates.push_back({.groupId = group.id,
                     .campaignRequired = required,
                     .campaignCompleted = completed,
                     .unlocked = completed >= required});
  }
  return gates;
}

const Core::Level& Progress::OpenLevel(const std::string& accountId, const std::string& kind, int levelId) const {
  const Core::Level* level = content.catalog.Get(levelId);
  const bool campaign = level != nullptr && content.catalog.IsCampaign(*level);
  // An existing level asked for under the wrong kind gets the same answer as an unknown id. The
  // null test has to come first, because `campaign` is also false for a missing level.
  if (level == nullptr || kind != (campaign ? Core::TaskKind::Campaign : Core::TaskKind::Expedition)) {
    throw Refusal(Status::NotFound, "level_unknown", "Такого уровня нет.");
  }
  const ProgressStore rules = Rules(accountId);
  if (!rules.CanOpen(*level)) {
    throw Refusal(Status::Forbidden, "level_locked", "Сначала пройди предыдущие уровни в облачном профиле.");
  }
  // Only expeditions have a gate on top of the rule for single levels. A group without a gate is
  // refused like a locked one.
  if (!campaign) {
    const auto gates = Gates(rules);
    const auto* gate = FindBy(gates, &Networking::ExpeditionGate::groupId, level->groupId);
    if (gate == nullptr || !gate->unlocked) {
      throw Refusal(Status::Forbidden, "expedition_locked",
                    "Эта экспедиция ещё закрыта: пройди больше уровней кампании.");
    }
  }
  // The level belongs to the content's catalog and not to the local rules, so the reference stays
  // good after this call.
  return *level;
}

Core::Level Progress::BeginDaily(const std::string& accountId, const std::string& date) {
  Core::Level level;
  // Beginning a day goes through the storing path, so that what the rules note about it in the
  // daily data is kept.
  UpdateByRules(accountId, [&](ProgressStore& rules) { level = rules.BeginDaily(date); });
  return level;
}

LevelResult Progress::RecordLevel(const std::string& accountId, const Core::Level& level, int moves, bool noHint) {
  LevelResult result;
  UpdateByRules(accountId, [&](ProgressStore& rules) {
    // Has to be read before RecordSolo, which may replace the best; afterwards previousStars would
    // describe the new result.
    const auto previous = rules.Best(level.id);
    const Core::SoloRecordResult recorded = rules.RecordSolo(level, moves, noHint);
    result = {.firstClear = recorded.firstClear,
              .coins = recorded.milestoneCoins,
              .stars = recorded.stars,
              .previousStars = previous ? ProgressStore::Stars(*previous, level.par) : 0,
              .perfect = recorded.perfect};

    // Taken after recording, so the sums include this result. The statement overwrites the row
    // with full totals instead of adding to it, so recording a level again cannot count it twice.
    const Core::ProgressStats stats = rules.GetStats();
    database.Run(R"(
      INSERT INTO star_totals VALUES (?1, ?2, ?3, ?4)
      ON CONFLICT DO UPDATE SET stars = ?2, completed = ?3, perfect = ?4)",
                 accountId, stats.totalStars, stats.completed, stats.perfect);
  });
  // Paid after UpdateByRules has stored the clear, so an exception while recording leaves no coins
  // paid for it.
  ledger.Reward(accountId, result.coins, 0, "first clear");
  return result;
}

void Progress::RecordDaily(const std::string& accountId, const Core::Level& level, int moves) {
  // The date marks the result as a daily one, and noHint is false whether or not hints were used.
  // Star totals are not refreshed here.
  UpdateByRules(accountId,
                [&](ProgressStore& rules) { rules.RecordSolo(level, moves, /*noHint=*/false, level.dailyDate); });
}

bool Progress::RecordWeekly(const std::string& accountId, const WeeklyBest& result, const std::string& source) {
  bool earned = false;
  Update(accountId, [&](VerifiedProgress& verified) {
    PutWeeklyBest(verified.weeklyBest, result);
    // The new best must already be in place, or the result that completes the week would be
    // missed. AddToken runs only for a perfect week, and a later improvement in that week gives
    // false because the token exists.
    earned =
        IsPerfectWeek(verified.weeklyBest, result.week) && AddToken(verified, {.week = result.week, .source = source});
  });
  return earned;
}

void Progress::CountCoopWin(const std::string& accountId) {
  Update(accountId, [](VerifiedProgress& verified) { ++verified.coopWins; });
}

void Progress::CountDuelWin(const std::string& accountId) {
  Update(accountId, [](VerifiedProgress& verified) { ++verified.duelWins; });
}

StarTotals Progress::Totals(const std::string& accountId) const {
  // The columns fill StarTotals by position, so their order must match its fields. An account
  // without a row gets zeros.
  const auto row =
      database.Row<int, int, int>("SELECT stars, completed, perfect FROM star_totals WHERE account_id = ?", accountId);
  return row ? std::make_from_tuple<StarTotals>(*row) : StarTotals{};
}

std::vector<std::string> Progress::Ranking() const {
  // Equal stars are decided by perfect levels, then by the older row. Updating on conflict keeps
  // the rowid, so later results do not cost a player that place.
  return database.Values<std::string>("SELECT account_id FROM star_totals ORDER BY stars DESC, perfect DESC, rowid");
}

// When `change` throws, nothing is stored. The whole record is written back, so a nested Update of
// the same account inside `change` would be overwritten by the outer one.
void Progress::Update(const std::string& accountId, const std::function<void(VerifiedProgress&)>& change) {
  VerifiedProgress verified = records.Load(accountId);
  change(verified);
  records.Store(accountId, verified);
}

void Progress::UpdateByRules(const std::string& accountId, const std::function<void(ProgressStore&)>& change) {
  Update(accountId, [&](VerifiedProgress& verified) {
    ProgressStore rules = Rules(verified);
    change(rules);
    // Read only after `change` has run. The lists can be moved out because the rules are dropped
    // right after. The win counts are not copied back, so a change to them here would be lost.
    Core::SaveData& data = rules.Data();
    verified.best = std::move(data.best);
    verified.cleanBest = std::move(data.cleanBest);
    verified.dailyBest = std::move(data.dailyBest);
    verified.dailyDates = std::move(data.dailyDates);
    verified.dailyChallenge = std::move(data.dailyChallenge);
  });
}

}  // namespace Vusk::Server
