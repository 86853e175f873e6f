// Where every coin and hint is, and how it got there. They only ever move from one purse to another.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vusk::Server {

class Database;
class ServerTime;

enum class Asset { Coins, Hints };

struct Purse {
  /// Pays every reward and takes every price. The only purse that may go below zero.
  static Purse House() { return {"house"}; }
  static Purse Player(std::string_view accountId) { return {"player:" + std::string(accountId)}; }
  /// Holds stakes and funds between players: `Purse::Escrow("room:" + id)`.
  static Purse Escrow(std::string_view name) { return {"escrow:" + std::string(name)}; }

  std::string name;

  bool operator==(const Purse&) const = default;
};

struct LedgerTotals {
  /// What the house has paid out, less what it has taken in, by the journal of transfers.
  std::int64_t issued = 0;
  /// By the balances; the two add up to `issued`.
  std::int64_t withPlayers = 0;
  std::int64_t inEscrow = 0;
};

class Ledger {
 public:
  Ledger(Database& storage, const ServerTime& serverTime);

  [[nodiscard]] std::int64_t Balance(const Purse& purse, Asset asset) const;

  /// Refuses the request when a player cannot pay. An escrow that cannot is a fault of the rules, and fails it.
  void Transfer(const Purse& from, const Purse& to, Asset asset, std::int64_t amount, std::string_view reason);
  /// From the house to a player.
  void Reward(const std::string& accountId, std::int64_t coins, std::int64_t hints, std::string_view reason);
  /// From a player to the house.
  void Charge(const std::string& accountId, Asset asset, std::int64_t amount, std::string_view reason);

  /// Returns what a deleted account held to the house.
  void Close(const std::string& accountId);

  [[nodiscard]] LedgerTotals Totals(Asset asset) const;

 private:
  void Add(const Purse& purse, Asset asset, std::int64_t amount);

  Database& database;
  const ServerTime& time;
};

}  // namespace Vusk::Server
