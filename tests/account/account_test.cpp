/*
 * Drives the account client on a simulated phone against the server, both inside one world whose
 * time moves only when a test runs it. SignIn prepares the player on the server and then logs in
 * through the client. Solve and Finish play levels through the client's own calls, and the
 * remaining helpers inspect the phone's traffic and files.
 */
#include "tests/account/account_test.hpp"

#include "base/lists.hpp"
#include "tests/server_rig/server_rig.hpp"

namespace Vusk::Networking {

AccountTest::AccountTest() {
  // At this step the 30 frames of Settle make 1.5 seconds.
  world.frameSeconds = 0.05;
  phone.Start([this](Host& host) { host.Add<AccountClient>().Initialize(owner); });
}

// Any error logged by the phone or the server fails the test, even when its own checks passed.
void AccountTest::TearDown() {
  EXPECT_EQ(phone.log.errors, std::vector<std::string>());
  EXPECT_EQ(server.log.errors, std::vector<std::string>());
}

Testing::TestPlayer AccountTest::SignIn(const std::string& username, int coins, int hints) {
  Testing::TestPlayer player = server.Register(username);
  if (coins > 0 || hints > 0) {
    server.Grant(username, coins, hints);
  }
  Login(username);
  // Forgets the login traffic, so SentTo counts only what the test itself causes.
  phone.network.ForgetSent();
  return player;
}

void AccountTest::Login(const std::string& username) {
  Client().Login(username, Password);
  Settle();
  // ASSERT_TRUE needs a void function and leaves only Login; SignIn carries on after a failure.
  ASSERT_TRUE(Client().IsSignedIn()) << Client().Status();
}

void AccountTest::Crash() {
  phone.Kill();
  phone.Restart();
  Settle();
}

// Needs a run begun with BeginRun on the same level.
void AccountTest::Finish(const Core::Level& level) {
  for (const ReplayAction& move : Testing::SolutionOf(level)) {
    Client().Record(Core::ActionType::Move, move.chipId);
  }
  Client().SubmitRun();
}

void AccountTest::Solve(int levelId) {
  Client().BeginRun(Level(levelId));
  Finish(Level(levelId));
}

void AccountTest::Dawdle(int actions) {
  for (int i = 0; i < actions; ++i) {
    Client().Record(Core::ActionType::Reset);
  }
}

int AccountTest::SentTo(std::string_view urlPart) const {
  return Count(phone.network.Sent(urlPart));
}

bool AccountTest::SentAlike(std::string_view urlPart, int times) const {
  const std::vector<HttpRequest> sent = phone.network.Sent(urlPart);
  // The count is compared first, so for one or more expected requests front() is not reached on an
  // empty list.
  return Count(sent) == times && std::ranges::count(sent, sent.front().body, &HttpRequest::body) == times;
}

std::string AccountTest::FileOf(const Testing::TestPlayer& player, std::string_view extension) const {
  return Client().AccountFile(player.id, extension);
}

bool AccountTest::HasFile(const Testing::TestPlayer& player, std::string_view extension) const {
  return phone.files.Exists(FileOf(player, extension));
}

// Reads and writes still work; removals fail until StopFailing.
void AccountTest::FailRemovals() {
  phone.files.fails = [](FileOperation operation, const std::string&) { return operation == FileOperation::Remove; };
}

}  // namespace Vusk::Networking
