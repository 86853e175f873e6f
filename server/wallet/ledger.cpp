/*
 * Moves coins and hints between purses and keeps two records of it: the list of transfers and the
 * balance of each purse. Reward, Charge and Close all go through Transfer, which takes from one
 * purse what it adds to another, so the balances of an asset add up to zero, with the House on the
 * negative side.
 */
#include "server/wallet/ledger.hpp"

#include <stdexcept>

#include "server/http/refusal.hpp"
#include "server/server_time.hpp"
#include "server/storage/database.hpp"

namespace Vusk::Server {
namespace {

std::string_view NameOf(Asset asset) {
  return asset == Asset::Coins ? "coins" : "hints";
}

// Only a player's overdraft is a refusal that the player can act on; from any other purse it is an
// error in the program. The purse name for an empty id serves as the prefix that players' purses
// share.
[[noreturn]] void RefuseOverdraft(const Purse& purse, Asset asset) {
  if (!purse.name.starts_with(Purse::Player("").name)) {
    throw std::logic_error("Overdraft of " + purse.name);
  }
  if (asset == Asset::Coins) {
    throw Refusal(Status::Conflict, "insufficient_coins", "Не хватает монет.");
  }
  throw Refusal(Status::Conflict, "insufficient_hints", "Не хватает подсказок.");
}

}  // namespace

Ledger::Ledger(Database& storage, const ServerTime& serverTime) : database(storage), time(serverTime) {
  database.Migrate("ledger", {R"(
    CREATE TABLE balances (
      purse TEXT NOT NULL,
      asset TEXT NOT NULL,
      amount INTEGER NOT NULL,
      PRIMARY KEY (purse, asset)
    ) STRICT, WITHOUT ROWID;
    CREATE TABLE transfers (
      at INTEGER NOT NULL,
      source TEXT NOT NULL,
      target TEXT NOT NULL,
      asset TEXT NOT NULL,
      amount INTEGER NOT NULL CHECK (amount > 0),
      reason TEXT NOT NULL
    ) STRICT)"});
}

// A purse without a row holds 0, since Add removes rows that reach it.
std::int64_t Ledger::Balance(const Purse& purse, Asset asset) const {
  return database
      .Value<std::int64_t>("SELECT amount FROM balances WHERE purse = ? AND asset = ?", purse.name, NameOf(asset))
      .value_or(0);
}

void Ledger::Transfer(const Purse& from, const Purse& to, Asset asset, std::int64_t amount, std::string_view reason) {
  // Must return here, as the table accepts only amounts above 0. Reward and Close count on this
  // when there is nothing to move.
  if (amount == 0) {
    return;
  }
  // The House may go below zero, for that is how coins come into being: a reward of 50 leaves it
  // at -50 and the player at +50.
  if (from != Purse::House() && Balance(from, asset) < amount) {
    RefuseOverdraft(from, asset);
  }
  database.Run("INSERT INTO transfers VALUES (?, ?, ?, ?, ?, ?)", time.Now(), from.name, to.name, NameOf(asset), amount,
               reason);
  Add(from, asset, -amount);
  Add(to, asset, amount);
}

void Ledger::Reward(const std::string& accountId, std::int64_t coins, std::int64_t hints, std::string_view reason) {
  Transfer(Purse::House(), Purse::Player(accountId), Asset::Coins, coins, reason);
  Transfer(Purse::House(), Purse::Player(accountId), Asset::Hints, hints, reason);
}

void Ledger::Charge(const std::string& accountId, Asset asset, std::int64_t amount, std::string_view reason) {
  Transfer(Purse::Player(accountId), Purse::House(), asset, amount, reason);
}

void Ledger::Close(const std::string& accountId) {
  for (const Asset asset : {Asset::Coins, Asset::Hints}) {
    Charge(accountId, asset, Balance(Purse::Player(accountId), asset), "account deleted");
  }
}

LedgerTotals Ledger::Totals(Asset asset) const {
  const auto heldBy = [&](const Purse& prefix) {
    return database
        .Value<std::int64_t>("SELECT sum(amount) FROM balances WHERE asset = ? AND purse GLOB ? || '*'", NameOf(asset),
                             prefix.name)
        .value();
  };
  // Each comparison gives 1 or 0, so a transfer out of the House counts as plus, one into it as
  // minus, and others as nothing: 100 rewarded and 30 charged make 70. This comes from the
  // transfers and the held amounts from the balances, so each can be checked against the other.
  const auto issued = database.Value<std::int64_t>(
      "SELECT sum(amount * ((source = ?1) - (target = ?1))) FROM transfers WHERE asset = ?2", Purse::House().name,
      NameOf(asset));
  return {.issued = issued.value(), .withPlayers = heldBy(Purse::Player("")), .inEscrow = heldBy(Purse::Escrow(""))};
}

void Ledger::Add(const Purse& purse, Asset asset, std::int64_t amount) {
  database.Run("INSERT INTO balances VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET amount = amount + excluded.amount",
               purse.name, NameOf(asset), amount);
  database.Run("DELETE FROM balances WHERE purse = ? AND asset = ? AND amount = 0", purse.name, NameOf(asset));
}

}  // namespace Vusk::Server
