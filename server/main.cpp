// vusk-server: serves the game's API, or credits an account in its database.
#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "base/files.hpp"
#include "base/resource_folder.hpp"
#include "server/game_server.hpp"
#include "server/http/listener.hpp"
#include "server/services.hpp"
#include "server/wallet/grant.hpp"

namespace Vusk::Server {
namespace {

constexpr std::uint16_t DefaultPort = 8787;
// The cost is an exponent: 17 means a work factor of 131072, and each step up doubles the work of
// hashing a password.
constexpr int MaxPasswordCost = 17;
// One day.
constexpr int MaxRegistrationSeconds = 86400;

struct GrantArguments {
  std::string login;
  int coins = 0;
  int hints = 0;
};

// The options are bound by reference and written during parsing, so both structs must outlive it.
// The defaults shown in the help are the values that the structs hold at this moment, which is why
// the port is set before this call.
void DescribeServing(CLI::App& app, Options& options, ListenerOptions& listening) {
  app.add_option("--db", options.databasePath, "The database file; created when missing")->required();
  app.add_option("--port", listening.port, "The port to listen on; 0 picks a free one")->capture_default_str();
  app.add_option("--address", listening.address, "The address to listen on")->capture_default_str();
  app.add_option("--cup-registration-seconds", options.cupRegistrationSeconds, "How long a cup takes bids")
      ->check(CLI::Range(1, MaxRegistrationSeconds))
      ->capture_default_str();
  app.add_option("--password-cost", options.passwordCost, "The binary logarithm of scrypt's work factor")
      ->check(CLI::Range(1, MaxPasswordCost))
      ->capture_default_str();
}

// Falling through lets options of the main command follow the subcommand, as in `vusk-server grant
// anna --coins 50 --db game.db`. The returned reference points into `app` and is valid as long as
// that is.
CLI::App& DescribeGrant(CLI::App& app, GrantArguments& grant) {
  CLI::App& command = *app.add_subcommand("grant", "Credit an account, even while the server runs")->fallthrough();
  command.add_option("login", grant.login, "The account's login")->required();
  command.add_option("--coins", grant.coins, "Coins to give");
  command.add_option("--hints", grant.hints, "Hints to give");
  return command;
}

void Serve(const Options& options, const Environment& environment, const ListenerOptions& listening) {
  RaiseDescriptorLimit();
  GameServer server(options, environment);
  Listener listener(server, listening);
  listener.StopOnSignals();
  fmt::print("listening on {}\n", listener.Origin());
  // Output to a pipe or a file is buffered in full, so without the flush a process that waits for
  // this line might not see it while the server runs.
  std::fflush(stdout);
  listener.Run();
}

void GiveGrant(const Options& options, const Environment& environment, const GrantArguments& grant) {
  // Opening would create a missing database, so a mistyped path is caught here, before Services is
  // built.
  if (!DiskFiles().Exists(options.databasePath)) {
    throw FileError("there is no database at " + options.databasePath);
  }
  Services services(options, environment);
  Transaction transaction(services.database);
  Grant(services, grant.login, grant.coins, grant.hints);
  // The message below comes after the commit, so a grant that throws on the way is not reported as
  // given.
  transaction.Commit();
  fmt::print("granted {} coins and {} hints to {}\n", grant.coins, grant.hints, grant.login);
}

int Main(int argc, char** argv) {
  Options options;
  ListenerOptions listening{.port = DefaultPort};
  GrantArguments grant;
  CLI::App app("The local game server of VUSK", "vusk-server");
  DescribeServing(app, options, listening);
  const CLI::App& grantCommand = DescribeGrant(app, grant);
  // This macro returns from Main on a parse error and on --help, so nothing below runs then, and
  // no content is loaded.
  CLI11_PARSE(app, argc, argv);

  // The content, clock, random source and log are declared before the environment made from them,
  // and so outlive it and the server that runs inside this function.
  const Content content = Content::Load(ResourceFolder());
  const SystemClock clock;
  SystemRandom random;
  Log log;
  const Subscription printing = log.Written.Subscribe(PrintToConsole);
  const Environment environment{.content = content, .clock = clock, .random = random, .log = log};
  // Whether the subcommand was given is known only after parsing. Without it the program serves.
  if (grantCommand.parsed()) {
    GiveGrant(options, environment, grant);
  } else {
    Serve(options, environment, listening);
  }
  return 0;
}

}  // namespace
}  // namespace Vusk::Server

int main(int argc, char** argv) {
  // Failures of both modes end here: the reason goes to stderr and the exit code is 1, which a
  // calling script can test.
  try {
    return Vusk::Server::Main(argc, argv);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "vusk-server: {}\n", failure.what());
    return 1;
  }
}
