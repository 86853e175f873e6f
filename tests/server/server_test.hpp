// The fixture of tests that talk to the server directly: a stepped clock, a server and one player.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "account/wire/account.hpp"
#include "account/wire/runs.hpp"
#include "tests/server_rig/server_rig.hpp"
#include "tests/support/stepped_clock.hpp"

namespace Vusk::Testing {

class ServerTest : public testing::Test {
 protected:
  using Journal = std::vector<Networking::ReplayAction>;
  // Used to step the clock a whole day at once.
  static constexpr double SecondsPerDay = 86400;
  /// The clock's first day, and the Monday of its week.
  static constexpr const char* Today = "2026-03-11";
  static constexpr const char* ThisWeek = "2026-03-09";

  // Runs after each test, so a test whose own checks pass still fails if the server logged an
  // error or if coins appeared or vanished: whatever was issued must be with players or in escrow.
  void TearDown() override {
    EXPECT_EQ(server.log.errors, std::vector<std::string>{});
    const Server::LedgerTotals coins = server.Coins();
    EXPECT_EQ(coins.issued, coins.withPlayers + coins.inEscrow);
  }

  static const Core::Level& Level(int id) { return *ServerRig::Catalog().Get(id); }

  Networking::AccountEnvelope AccountOf(const TestPlayer& player) {
    return Read<Networking::AccountEnvelope>(server.Get("/api/account", player.token));
  }
  // A part missing from the envelope makes value() throw, which fails the test at once.
  Core::WalletBalance Wallet() { return AccountOf(anna).economy.value().wallet; }
  Networking::VerifiedProgress Verified() { return AccountOf(anna).progression.value().client; }

  // Overwrites the request id with a fresh one, so two calls with the same start are two requests.
  // The raw reply lets a test read a refusal, while Open expects a ticket.
  Server::Reply TryOpen(Networking::RunStart start) {
    start.requestId = server.NewId();
    return server.Post("/api/runs", start, anna.token);
  }
  Networking::RunTicket Open(const Networking::RunStart& start) { return Read<Networking::RunTicket>(TryOpen(start)); }
  Networking::RunTicket OpenCampaign(int levelId) { return Open({.kind = "campaign", .levelId = levelId}); }

  Server::Reply Submit(const Networking::RunTicket& run, const Journal& journal) {
    return server.Post("/api/runs/" + run.id + "/submit", Networking::Submit{journal}, anna.token);
  }
  Networking::ReplayResult Solve(const Networking::RunTicket& run) {
    return Read<Networking::ReplayResult>(Submit(run, SolutionOf(run.level.value())));
  }

  // The order of these three matters: the server is built on the clock, and the player is
  // registered with the server.
  SteppedClock clock;
  ServerRig server{clock};
  TestPlayer anna = server.Register("anna", "Анна");
};

}  // namespace Vusk::Testing
