/*
 * Runs a GameServer inside the test's process and hands it requests by calling Handle directly.
 * The constructor settles the options and starts the server through Restart, which can be called
 * again later on the same database file. Requests and Transact both go through Instance, so they
 * throw while the server is stopped. Accounts are registered through the route, while grants,
 * campaign progress and balances are handled inside Transact.
 */
#include "tests/server_rig/server_rig.hpp"

#include <utility>

#include "account/wire/api_error.hpp"
#include "account/wire/credentials.hpp"
#include "base/resource_folder.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "server/services.hpp"
#include "server/wallet/grant.hpp"
#include "tests/server_rig/taps.hpp"

namespace Vusk::Testing {
namespace {

constexpr int CheapPasswordCost = 4;
// A fixed seed makes the rig's random values repeat from run to run, as long as they are drawn in
// the same order.
constexpr std::uint64_t ServerSeed = 0x5e12'7e12'0000'0001;

const Server::Content& PackagedContent() {
  // Loaded at the first use and then shared by every rig in the process, so restarts do not read
  // the resource folder again.
  static const Server::Content content = Server::Content::Load(ResourceFolder());
  return content;
}

std::string Authorization(const std::string& token) {
  // An empty token gives an empty header instead of a bare "Bearer ", so the request carries no
  // credentials at all.
  return token.empty() ? "" : "Bearer " + token;
}

}  // namespace

std::vector<Networking::ReplayAction> SolutionOf(const Core::Level& level) {
  std::vector<Networking::ReplayAction> journal;
  const std::vector<int> taps =
      level.solution.empty() ? WinningTaps(level, Core::PuzzleEngine::Initial(level)) : level.solution;
  for (const int chipId : taps) {
    journal.push_back({.type = Core::ActionType::Move, .chipId = chipId});
  }
  return journal;
}

std::string ErrorOf(const Server::Reply& reply) {
  // A refusal whose body is not an ApiError makes value() throw, so it cannot pass for the "" of a
  // success.
  return reply.status == Server::Status::Ok ? "" : FromJson<Networking::ApiError>(reply.body).value().error;
}

ServerRig::ServerRig(const Clock& time, Server::Options serverOptions)
    : clock(time), options(std::move(serverOptions)), random(ServerSeed) {
  // Set after the caller's options are taken over, so these two values replace whatever the caller
  // put there.
  options.databasePath = folder.File("vusk.db");
  options.passwordCost = CheapPasswordCost;
  Restart();
}

// Members are destroyed in reverse order of declaration: the server goes first, while its random
// source, database folder and log still exist.
ServerRig::~ServerRig() = default;

const Core::ContentCatalog& ServerRig::Catalog() {
  return PackagedContent().catalog;
}

void ServerRig::Restart() {
  // Without this, the new server would be built while the old one still had the database, because
  // the assignment below frees the old one last.
  Stop();
  // The random source belongs to the rig and is not seeded again, so identifiers made after a
  // restart continue the sequence and do not repeat earlier ones.
  server = std::make_unique<Server::GameServer>(
      options, Server::Environment{.content = PackagedContent(), .clock = clock, .random = random, .log = log});
}

void ServerRig::Stop() {
  server.reset();
}

Server::GameServer& ServerRig::Instance() const {
  if (!server) {
    throw std::logic_error("The server is stopped");
  }
  return *server;
}

Server::Reply ServerRig::Get(const std::string& target, const std::string& token) {
  return Instance().Handle({.method = "GET", .target = target, .authorization = Authorization(token)});
}

Server::Reply ServerRig::Post(const std::string& target, const std::string& body, const std::string& token) {
  return Instance().Handle({.method = "POST", .target = target, .authorization = Authorization(token), .body = body});
}

TestPlayer ServerRig::Register(const std::string& username, const std::string& name) {
  const auto envelope = Read<Networking::AccountEnvelope>(
      Post("/api/auth/register", Networking::Credentials{.username = username, .password = Password, .name = name}));
  return {.id = envelope.account.value().id, .username = username, .token = envelope.token};
}

void ServerRig::ClearCampaign(const TestPlayer& player, int levels) {
  Transact([&](Server::Services& services) {
    for (int index = 0; index < levels; ++index) {
      // Counts from the start of the campaign: 3 records the levels at indexes 0, 1 and 2, each
      // solved in exactly its par.
      const Core::Level& level = Catalog().Campaign().at(index);
      services.progress.RecordLevel(player.id, level, level.par, /*noHint=*/true);
    }
  });
}

void ServerRig::Grant(const std::string& username, int coins, int hints) {
  Transact([&](Server::Services& services) { Server::Grant(services, username, coins, hints); });
}

Core::WalletBalance ServerRig::WalletOf(const std::string& username) const {
  // Transact returns nothing, so the result is carried out through the captured variable. An
  // unknown username throws at value().
  Core::WalletBalance wallet;
  Transact([&](Server::Services& services) {
    wallet = services.wallets.View(services.accounts.WithUsername(username).value().id).wallet;
  });
  return wallet;
}

Server::LedgerTotals ServerRig::Coins() const {
  Server::LedgerTotals totals;
  Transact([&](Server::Services& services) { totals = services.ledger.Totals(Server::Asset::Coins); });
  return totals;
}

}  // namespace Vusk::Testing
