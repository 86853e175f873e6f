// Each account's totals over all cups, and the medals that they earn.
#pragma once

#include <string>
#include <vector>

#include "account/wire/tournament_stats.hpp"
#include "core/progress/medals.hpp"

namespace Vusk::Server {

class Database;

/// Every tier of the five chains.
std::vector<Core::MedalProgress> CupMedalsFor(const Networking::TournamentStats& stats);

class CupRecords {
 public:
  explicit CupRecords(Database& storage);

  [[nodiscard]] Networking::TournamentStats Of(const std::string& accountId) const;
  /// Adds to each total. `finals` is ignored: it always reads the same as `cupFinals`.
  void Add(const std::string& accountId, const Networking::TournamentStats& gained);

  /// The ids of all who hold a trophy, best first.
  [[nodiscard]] std::vector<std::string> Ranking() const;

 private:
  Database& database;
};

}  // namespace Vusk::Server
