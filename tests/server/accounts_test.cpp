/*
 * Exercises registration, login, sessions, the lock on wrong passwords and account deletion by
 * sending wire structures to a server inside the test process. The fixture supplies a signed-in
 * player, anna, whose token authorises the private calls. Begin stops a request between hashing
 * and finishing, so a test can let other requests through in the gap. Time moves only when a test
 * moves the clock, and a restart in the middle of a test shows which facts live in the database.
 */
#include "account/wire/credentials.hpp"
#include "account/wire/deletion.hpp"
#include "account/wire/leaderboard.hpp"
#include "base/files.hpp"
#include "server/services.hpp"
#include "tests/server/server_test.hpp"

namespace Vusk::Testing {
namespace {

using Networking::AccountEnvelope;
using Networking::Credentials;
using Networking::DeletionBody;
using Networking::DeletionReceipt;
using Server::Status;

class Accounts : public ServerTest {
 protected:
  Server::Reply Login(const std::string& password = ServerRig::Password, const std::string& username = "anna") {
    return server.Post("/api/auth/login", Credentials{username, password});
  }
  Server::Reply Delete(const DeletionBody& body, const std::string& token) {
    return server.Post("/api/account/delete", body, token);
  }
  /// Leaves the request waiting for its password to be hashed.
  Server::SlowStep Begin(const std::string& target, const std::string& body, const std::string& token = "") {
    // Takes the slow alternative of what Start returns, so this suits only requests that have a
    // password to hash; std::get throws for any other. The caller chooses when finish() applies
    // the result.
    auto step = std::get<Server::SlowStep>(server.Instance().Start({"POST", target, "Bearer " + token, body}));
    step.work();
    return step;
  }

  // Succeeds for a player registered with the rig's usual password. Tests spoil one field at a
  // time or reuse its request id.
  const DeletionBody deletion{.requestId = "delete-0001", .password = ServerRig::Password, .confirm = true};
};

TEST_F(Accounts, StartEmptyWithTheirGatesAndMedals) {
  const AccountEnvelope envelope = AccountOf(anna);
  EXPECT_EQ(envelope.account->name, "Анна");
  EXPECT_EQ(envelope.economy->wallet, Core::WalletBalance{});
  EXPECT_EQ(envelope.appearance->colorHex, "#d76c51");
  EXPECT_EQ(envelope.progression->rating.value, 1000);

  // Compares the thresholds as one list, so a gate added, dropped or moved fails here.
  std::vector<int> required;
  for (const auto& gate : envelope.progression->expeditionGates) {
    EXPECT_FALSE(gate.unlocked);
    required.push_back(gate.campaignRequired);
  }
  EXPECT_EQ(required, (std::vector{50, 100, 200, 300, 400, 500}));
}

TEST_F(Accounts, RefuseBadOrTakenCredentialsAndCleanTheName) {
  // " ANNA " collides with anna because names are trimmed and lowercased before the lookup. The
  // two refused passwords have 5 and 13 characters, one too short and one too long.
  const std::pair<Credentials, const char*> cases[] = {{{" ANNA ", "secret1"}, "username_taken"},
                                                       {{"x'; --", "secret1"}, "username_invalid"},
                                                       {{"boris", "short"}, "password_invalid"},
                                                       {{"boris", "thirteenchars"}, "password_invalid"}};
  for (const auto& [credentials, error] : cases) {
    EXPECT_EQ(ErrorOf(server.Post("/api/auth/register", credentials)), error) << credentials.username;
  }
  // A display name with nothing visible left falls back to the username, whether it held
  // whitespace or, as for dina, direction marks as well.
  EXPECT_EQ(AccountOf(server.Register("boris", " \n ")).account->name, "boris");
  EXPECT_EQ(AccountOf(server.Register("gleb", "\u202Eанна\u2066 \u200F")).account->name, "анна");
  EXPECT_EQ(AccountOf(server.Register("dina", "\u061C\u202A \u2069\u200E")).account->name, "dina");
  // The line break goes and the rest is cut to 20 characters: 4 letters and 16 marks. The limit
  // counts characters, not bytes; at two bytes a Cyrillic letter, 20 bytes would leave only 12
  // marks.
  EXPECT_EQ(AccountOf(server.Register("vera", "Ве\nра" + std::string(40, '!'))).account->name,
            "Вера" + std::string(16, '!'));
}

TEST_F(Accounts, GiveALoginToOnlyOneOfTwoWhoRegisterAtOnce) {
  const std::string body = ToJson(Credentials{"boris", "secret1"});
  // Both requests get past their hashing while the name is still free, so the name has to be
  // checked again when each one finishes.
  const auto first = Begin("/api/auth/register", body);
  const auto second = Begin("/api/auth/register", body);
  EXPECT_EQ(first.finish().status, Status::Ok);
  EXPECT_EQ(ErrorOf(second.finish()), "username_taken");
}

TEST_F(Accounts, KeepEachSessionUntilItsOwnLogoutOrExpiry) {
  const auto second = Read<AccountEnvelope>(Login());
  server.Restart();
  EXPECT_EQ(server.Get("/api/account", anna.token).status, Status::Ok);

  // Logging out ends the session of the token sent, not the account's other sessions.
  EXPECT_EQ(server.Post("/api/auth/logout", "{}", anna.token).status, Status::Ok);
  EXPECT_EQ(server.Get("/api/account", anna.token).status, Status::Unauthorized);
  EXPECT_EQ(server.Get("/api/account", second.token).status, Status::Ok);

  // The expiry is exclusive: at exactly expiresAt the token is already refused.
  clock.SetUtcMillis(second.expiresAt);
  EXPECT_EQ(server.Get("/api/account", second.token).status, Status::Unauthorized);
}

TEST_F(Accounts, LockALoginForAMinuteAfterRepeatedWrongPasswords) {
  server.Register("boris");
  // A username that nobody owns gets the same answers and the same lock as a real one, so the
  // replies do not tell which accounts exist.
  for (const char* username : {"anna", "nobody"}) {
    for (int guess = 0; guess < Server::PasswordGate::MaxGuesses; ++guess) {
      EXPECT_EQ(ErrorOf(Login("wrong-one", username)), "credentials_invalid");
    }
    // While the lock lasts, even the right password is turned away.
    EXPECT_EQ(Login(ServerRig::Password, username).status, Status::TooManyRequests);
  }
  // Deletion checks the same gate as login, so it cannot be used to go on guessing.
  EXPECT_EQ(Delete(deletion, anna.token).status, Status::TooManyRequests);
  EXPECT_EQ(Login(ServerRig::Password, "boris").status, Status::Ok);

  clock.Advance(Server::PasswordGate::LockSeconds);
  // Runs one login more than MaxGuesses, which shows that correct passwords do not add up to a
  // lock.
  for (int login = 0; login <= Server::PasswordGate::MaxGuesses; ++login) {
    EXPECT_EQ(Login().status, Status::Ok);
  }
}

TEST_F(Accounts, LeaveNoSecretInTheDatabase) {
  const std::string second = Read<AccountEnvelope>(Login()).token;
  const TestPlayer boris = server.Register("boris");
  ASSERT_EQ(Delete(deletion, boris.token).status, Status::Ok);
  server.Restart();

  const std::string stored = DiskFiles().Read(server.DatabasePath());
  // Finding the id first proves that the file read holds the account data; without it, the
  // absences checked below could come from an empty file.
  ASSERT_NE(stored.find(anna.id), std::string::npos);
  for (const std::string& secret : {std::string(ServerRig::Password), anna.token, second, boris.token}) {
    EXPECT_EQ(stored.find(secret), std::string::npos);
  }
}

TEST_F(Accounts, SurviveARefusedDeletionWhichIsNotRemembered) {
  // The refusals that carry deletion's request id must not be stored under it, or the valid
  // deletion at the end would get a refusal back.
  EXPECT_EQ(ErrorOf(Delete({deletion.requestId, "wrong-one", true}, anna.token)), "password_incorrect");
  EXPECT_EQ(ErrorOf(Delete({deletion.requestId, "", true}, anna.token)), "password_invalid");
  EXPECT_EQ(ErrorOf(Delete({deletion.requestId, deletion.password, false}, anna.token)), "delete_confirmation");
  EXPECT_EQ(ErrorOf(Delete({"short", deletion.password, true}, anna.token)), "request_invalid");
  EXPECT_EQ(AccountOf(anna).account->id, anna.id);

  EXPECT_TRUE(Read<DeletionReceipt>(Delete(deletion, anna.token)).deleted);
}

TEST_F(Accounts, AnswerADeletionAgainForItsOwnTokenAlone) {
  const std::string second = Read<AccountEnvelope>(Login()).token;
  // Coins and a solved level give the account something to lose, so the empty leaderboard and zero
  // coins checked later mean something.
  server.Grant("anna", 70, 1);
  Solve(OpenCampaign(1));
  // The copy and the login are both hashed while the account exists and finished after it is gone.
  // The copy must repeat the receipt, and the login must not open a session.
  const auto copy = Begin("/api/account/delete", ToJson(deletion), anna.token);
  const auto login = Begin("/api/auth/login", ToJson(Credentials{"anna", ServerRig::Password}));

  const Server::Reply receipt = Delete(deletion, anna.token);
  EXPECT_EQ(Read<DeletionReceipt>(receipt).deletedAt, clock.UtcMillis());
  EXPECT_EQ(copy.finish().body, receipt.body);
  EXPECT_EQ(ErrorOf(login.finish()), "credentials_invalid");
  clock.Advance(60);
  server.Restart();

  // Carries no password, because the receipt is found by the token and request id together.
  // Changing either one, as the loop below does, gives account_required.
  const DeletionBody repeated{.requestId = deletion.requestId, .confirm = true};
  EXPECT_EQ(Delete(repeated, anna.token).body, receipt.body);
  for (const Server::Reply& reply : {Delete(repeated, second), Delete({"delete-0002", "", true}, anna.token),
                                     server.Get("/api/account", anna.token), server.Get("/api/account", second)}) {
    EXPECT_EQ(reply.status, Status::Unauthorized);
    EXPECT_EQ(ErrorOf(reply), "account_required");
  }
  EXPECT_EQ(Read<Networking::LeaderboardEnvelope>(server.Get("/api/leaderboard?kind=stars")).totalPlayers, 0);
  EXPECT_EQ(server.Coins().withPlayers, 0);

  // The freed username can be registered again, and the new account inherits no progress.
  anna = server.Register("anna");
  EXPECT_TRUE(Verified().best.empty());
}

}  // namespace
}  // namespace Vusk::Testing
