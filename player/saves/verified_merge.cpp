/*
 * Copies server-verified results into the player's save and the weekly save, checking each entry
 * before it goes in. Every rule here can be applied twice without changing the outcome, which
 * matters because SaveSwitcher merges again on each verification. Nothing is written to disk here;
 * the caller saves afterwards.
 */
#include "player/saves/verified_merge.hpp"

#include "account/wire/progression.hpp"
#include "account/wire/weekly_event.hpp"
#include "base/lists.hpp"
#include "core/progress/progress_store.hpp"
#include "rooms/weekly/weekly_store.hpp"

namespace Vusk::UI {
namespace {

using Core::ProgressStore;
using Networking::WeeklyBest;
using Networking::WeekToken;

constexpr const char* ServerTokenSource = "server";

// The date must be well formed and the template must exist in this catalogue, otherwise the
// challenge already in the save stays.
bool IsPlayable(const Core::DailyChallenge& challenge, const Core::ContentCatalog& catalog) {
  return ProgressStore::IsISODate(challenge.date) &&
         FindBy(catalog.DailyTemplates(), &Core::Level::templateId, challenge.templateId) != nullptr;
}

void MergeDailyResults(Core::SaveData& save, const Networking::VerifiedProgress& verified) {
  for (const Core::DailyBestEntry& entry : verified.dailyBest) {
    if (ProgressStore::IsISODate(entry.date) && entry.moves >= 0) {
      Core::PutBest(save.dailyBest, entry.date, entry.moves);
    }
  }
  for (const std::string& date : verified.dailyDates) {
    if (ProgressStore::IsISODate(date) && !Contains(save.dailyDates, date)) {
      save.dailyDates.push_back(date);
    }
  }
}

// The index counts from 1 up to and including WeeklyLevels.
bool IsValid(const WeeklyBest& best) {
  return WeeklyStore::IsValidWeek(best.week) && best.index >= 1 && best.index <= Networking::WeeklyLevels &&
         best.moves >= 0;
}

}  // namespace

void MergeBest(std::vector<Core::BestEntry>& local, const std::vector<Core::BestEntry>& acknowledged) {
  for (const Core::BestEntry& entry : acknowledged) {
    if (entry.id > 0 && Core::ValidMoves(entry.moves)) {
      Core::PutBest(local, entry.id, entry.moves);
    }
  }
}

void MergeVerified(Core::SaveData& save, const Networking::VerifiedProgress& verified,
                   const Core::ContentCatalog& catalog) {
  if (verified.dailyChallenge && IsPlayable(*verified.dailyChallenge, catalog)) {
    save.dailyChallenge = verified.dailyChallenge;
  }
  MergeBest(save.best, verified.best);
  MergeBest(save.cleanBest, verified.cleanBest);
  MergeDailyResults(save, verified);
  // The larger count wins and the two are never added: 3 local and 5 verified wins give 5, and
  // merging again still gives 5.
  save.coopWins = std::max(save.coopWins, verified.coopWins);
  save.duelWins = std::max(save.duelWins, verified.duelWins);
}

void MergeVerified(WeeklySave& save, const Networking::VerifiedProgress& verified) {
  for (const WeeklyBest& best : verified.weeklyBest) {
    if (IsValid(best)) {
      PutWeeklyBest(save.best, best);
    }
  }
  for (const WeekToken& token : verified.weeklyTokens) {
    // A week holds one token at most, so a token already in the save keeps its own source.
    if (WeeklyStore::IsValidWeek(token.week) && !FindBy(save.tokens, &WeekToken::week, token.week)) {
      save.tokens.push_back({token.week, ServerTokenSource});
    }
  }
}

}  // namespace Vusk::UI
