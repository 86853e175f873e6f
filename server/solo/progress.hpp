// Each account's verified results, judged by the same rules as a local save.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "account/wire/progression.hpp"
#include "account/wire/weekly_progress.hpp"
#include "core/progress/progress_store.hpp"
#include "server/storage/account_records.hpp"

namespace Vusk::Server {

class Ledger;
struct Content;

struct LevelResult {
  bool firstClear = false;
  /// Paid for a first clear of a campaign level.
  int coins = 0;
  int stars = 0;
  /// Those of the best before this result; 0 for a first clear.
  int previousStars = 0;
  bool perfect = false;
};

/// Over the campaign and the expeditions.
struct StarTotals {
  int stars = 0;
  int completed = 0;
  int perfect = 0;
};

namespace TokenSource = Networking::TokenSource;

class Progress {
 public:
  Progress(Database& storage, const Content& gameContent, Ledger& coinLedger);

  [[nodiscard]] Networking::VerifiedProgress Of(const std::string& accountId) const { return records.Load(accountId); }
  /// A copy of the results as a store in memory, to ask about levels, skins and medals.
  [[nodiscard]] Core::ProgressStore Rules(const std::string& accountId) const { return Rules(Of(accountId)); }
  [[nodiscard]] Core::ProgressStore Rules(const Networking::VerifiedProgress& verified) const;
  [[nodiscard]] std::vector<Networking::ExpeditionGate> Gates(const Core::ProgressStore& rules) const;

  /// The level of the campaign or of an expedition, by `kind`. Refuses the request unless it is open to the player.
  [[nodiscard]] const Core::Level& OpenLevel(const std::string& accountId, const std::string& kind, int levelId) const;
  /// The player's challenge for the date.
  Core::Level BeginDaily(const std::string& accountId, const std::string& date);

  LevelResult RecordLevel(const std::string& accountId, const Core::Level& level, int moves, bool noHint);
  void RecordDaily(const std::string& accountId, const Core::Level& level, int moves);
  /// True for the tenth best within par, which earns the week's token. `source` is a TokenSource.
  bool RecordWeekly(const std::string& accountId, const Networking::WeeklyBest& result, const std::string& source);
  void CountCoopWin(const std::string& accountId);
  void CountDuelWin(const std::string& accountId);

  [[nodiscard]] StarTotals Totals(const std::string& accountId) const;
  /// The ids of all who have a star, best first.
  [[nodiscard]] std::vector<std::string> Ranking() const;

 private:
  /// Loads the account's results, lets `change` alter them and stores them.
  void Update(const std::string& accountId, const std::function<void(Networking::VerifiedProgress&)>& change);
  /// The same through the rules of a save.
  void UpdateByRules(const std::string& accountId, const std::function<void(Core::ProgressStore&)>& change);

  Database& database;
  AccountRecords<Networking::VerifiedProgress> records;
  const Content& content;
  Ledger& ledger;
};

}  // namespace Vusk::Server
