// The real game server inside a test, on the test's clock and a database of its own.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "account/wire/replay_action.hpp"
#include "base/clock.hpp"
#include "base/random.hpp"
#include "base/record.hpp"
#include "core/content/content_catalog.hpp"
#include "core/economy/economy_state.hpp"
#include "server/game_server.hpp"
#include "server/wallet/ledger.hpp"
#include "tests/support/recorded_log.hpp"
#include "tests/support/temporary_folder.hpp"

namespace Vusk::Testing {

/// An account, signed in without any game.
struct TestPlayer {
  std::string id;
  std::string username;
  std::string token;
};

/// The journal of a shortest win: the level's stored solution, or the solver's for a board that came without one.
std::vector<Networking::ReplayAction> SolutionOf(const Core::Level& level);

/// The record in a successful reply; throws, with the reply's text, for any other.
template <Record T>
T Read(const Server::Reply& reply) {
  auto record = FromJson<T>(reply.body, OnMismatch::Fail);
  if (reply.status != Server::Status::Ok || !record) {
    throw std::runtime_error("The server answered " + std::to_string(static_cast<int>(reply.status)) + " " +
                             reply.body);
  }
  return std::move(*record);
}

/// The `error` code of a refusal; "" for a successful reply.
std::string ErrorOf(const Server::Reply& reply);

class ServerRig {
 public:
  /// That of every account made by Register.
  static constexpr const char* Password = "lantern7";

  /// The rig chooses the database's path, and hashes passwords cheaply.
  explicit ServerRig(const Clock& time, Server::Options serverOptions = {});
  ~ServerRig();

  /// The packaged levels, which the server plays by.
  static const Core::ContentCatalog& Catalog();

  /// Nothing but the database survives.
  void Restart();
  void Stop();
  [[nodiscard]] bool Running() const { return server != nullptr; }
  [[nodiscard]] Server::GameServer& Instance() const;
  [[nodiscard]] const std::string& DatabasePath() const { return options.databasePath; }

  Server::Reply Get(const std::string& target, const std::string& token = "");
  Server::Reply Post(const std::string& target, const std::string& body, const std::string& token = "");
  template <Record Body>
  Server::Reply Post(const std::string& target, const Body& body, const std::string& token = "") {
    return Post(target, ToJson(body), token);
  }
  /// A fresh request identifier.
  std::string NewId() { return random.NewId(); }

  /// The display name is the login unless given.
  TestPlayer Register(const std::string& username, const std::string& name = "");
  /// Has the campaign levels up to this one verified, at 5 coins each.
  void ClearCampaign(const TestPlayer& player, int levels);
  /// As `vusk-server grant`.
  void Grant(const std::string& username, int coins, int hints = 0);

  [[nodiscard]] Core::WalletBalance WalletOf(const std::string& username) const;
  [[nodiscard]] Server::LedgerTotals Coins() const;
  /// Reads or changes anything in the server. Include "server/services.hpp".
  void Transact(const std::function<void(Server::Services&)>& work) const { Instance().Transact(work); }

  /// Whatever made the server answer 500 is in `log.errors`.
  RecordedLog log;

 private:
  const Clock& clock;
  TemporaryFolder folder;
  Server::Options options;
  SeededRandom random;
  std::unique_ptr<Server::GameServer> server;
};

}  // namespace Vusk::Testing
