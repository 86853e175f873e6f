/*
 * Checks the lowest layer of the account client: which origins and command ids are allowed, which
 * failures are final, how a board is signed, and how requests and file names are built. The first
 * four tests call plain functions with tables of cases. The rest use the phone of the fixture, two
 * of them with an AccountApi of their own, so the client's session plays no part in the requests.
 */
#include "account/api/account_api.hpp"
#include "account/wire/board_signature.hpp"
#include "account/wire/command_id.hpp"
#include "base/digest.hpp"
#include "tests/account/account_test.hpp"

namespace Vusk::Networking {
namespace {

using Api = AccountTest;

// Each case gives the origin, then the answer in release and in development. In the case with an
// @, the loopback address is only the user part of the URL and the host is what follows, so a
// check of the prefix alone would let it through.
TEST(AccountOrigin, AllowsPlainHttpOnlyOnLoopbackInDevelopment) {
  const struct {
    const char* origin;
    bool inRelease, inDevelopment;
  } cases[] = {{"https://api.vusk.test", true, true},  {"http://127.0.0.1:8080", false, true},
               {"http://api.vusk.test", false, false}, {"http://127.0.0.1@evil.test", false, false},
               {"ftp://127.0.0.1", false, false},      {"", false, false}};
  for (const auto& [origin, inRelease, inDevelopment] : cases) {
    EXPECT_EQ(AccountOriginAllowed(origin, false), inRelease) << origin;
    EXPECT_EQ(AccountOriginAllowed(origin, true), inDevelopment) << origin;
  }
}

// The 4xx codes are permanent up to 499, except 408, 425 and 429, which ask the client to come
// back later. Server errors may pass as well.
TEST(Failures, ArePermanentOnlyWhenRepeatingCannotHelp) {
  for (const int code : {400, 401, 403, 409, 422, 499}) {
    EXPECT_TRUE(Permanent(code)) << code;
  }
  for (const int code : {0, 200, 408, 425, 429, 500, 503}) {
    EXPECT_FALSE(Permanent(code)) << code;
  }
}

TEST(CommandId, HasOneForm) {
  EXPECT_TRUE(ValidCommandId("delete-0123456789abcdef0123456789ABCDEF"));
  const std::string tooLong(81, 'a');
  // The first id has 7 characters and the second 81, which tests the length at both ends.
  // "constructor" is made of plain letters and is refused as a word. The last three each hold one
  // character that is not allowed: a space, a dot and a Cyrillic letter.
  for (const char* id : {"abcdefg", tooLong.c_str(), "constructor", "abcd efgh", "abcd.efgh", "abcdefgя"}) {
    EXPECT_FALSE(ValidCommandId(id)) << id;
  }
}

TEST(BoardSignature, DependsOnTheBoardAndNotOnItsOrderOrName) {
  Core::Level level{.size = 3, .par = 2, .chips = {{{0, 0}, 1, ""}}, .goals = {{2, 2}}};
  EXPECT_EQ(BoardSignature(level), Sha256Hex("3:2|1,0,0,0,push,0|g;2,2,0|w|i"));

  // The new entries are put in out of order on purpose: chip 2 stands before chip 1, and ice 2,1
  // before 2,0. The signed text still lists chips by id and cells in ascending order, and the new
  // title does not appear in it. A chip is written as id, its three coordinates, kind and a last
  // number, so this one becomes 2,1,0,2,pull,1.
  level.chips.insert(level.chips.begin(), {{1, 0, 2}, 2, "pull", 1});
  level.goals.push_back({0, 1, 2});
  level.walls = {{1, 1}};
  level.ice = {{2, 1}, {2, 0}};
  level.title = "Renamed";
  EXPECT_EQ(BoardSignature(level), Sha256Hex("3:2|1,0,0,0,push,0|2,1,0,2,pull,1|g;0,1,2;2,2,0|w;1,1,0|i;2,0,0;2,1,0"));
}

TEST_F(Api, BuildsRequestsFromTheOriginOfTheMoment) {
  std::string origin = "https://other.test//";
  const AccountApi api(origin, false);
  phone.Await(api.Request("/api/account", std::nullopt, "secret"));
  // Passing a body makes the request a POST with a JSON content type; std::nullopt above makes it
  // a GET without one.
  phone.Await(api.Request("/api/auth/login", "", ""));
  // The api already built sees this change, because it reads the origin anew for each request.
  // Plain HTTP is refused outside development even on loopback, so nothing is sent and the count
  // below stays at 2.
  origin = "http://127.0.0.1:9";
  EXPECT_EQ(phone.Await(api.Request("/api/account", std::nullopt, "secret")).message,
            "Для аккаунта требуется защищённое соединение HTTPS.");

  const std::vector<HttpRequest> sent = phone.network.Sent();
  ASSERT_EQ(sent.size(), 2U);
  EXPECT_EQ(sent[0].method + " " + sent[0].url, "GET https://other.test/api/account");
  EXPECT_EQ(sent[0].Header("X-Vusk-Features"), "shapes-v1,cup-funds-v2,cup-entry-v3,cup-combat-v3");
  EXPECT_EQ(sent[0].Header("Authorization"), "Bearer secret");
  EXPECT_EQ(sent[0].Header("Content-Type"), "");
  EXPECT_EQ(sent[1].method, "POST");
  EXPECT_EQ(sent[1].Header("Content-Type"), "application/json");
  EXPECT_EQ(sent[1].Header("Authorization"), "");
}

TEST_F(Api, PrefersTheServersOwnMessage) {
  const AccountApi api(Client().apiOrigin, false);
  // Code 429 has a text of its own, which a message in the server's JSON replaces. A body that is
  // not JSON, or a reply that comes too late, is reported as no connection.
  const struct {
    Fault fault;
    const char* message;
  } cases[] = {{Fault::Answer(429), "Слишком много запросов. Подожди немного."},
               {Fault::Answer(429, R"({"message":"Позже."})"), "Позже."},
               {Fault::Answer(500, "<html>"), Offline},
               {Fault::Delay(16), Offline}};
  for (const auto& [fault, message] : cases) {
    phone.network.FailNext("", fault);
    const Response response = phone.Await(api.Request("/api/leaderboard?kind=stars", std::nullopt, ""));
    EXPECT_FALSE(response.success);
    EXPECT_EQ(response.message, message);
  }
}

TEST_F(Api, KeepsAccountFilesWhereTheArgumentsSay) {
  const auto pathWith = [&](std::vector<std::string> arguments) {
    phone.arguments = std::move(arguments);
    // The arguments are picked up when the game starts, hence the restart.
    phone.Restart();
    return Client().AccountFile("../id", ".x");
  };
  // The id is hashed, so its dots and slash cannot lead out of the folder.
  const std::string name = "/vusk-account-" + Sha256Hex("../id") + ".x";
  EXPECT_EQ(pathWith({}), "/data" + name);
  EXPECT_EQ(pathWith({"--vusk-save=/qa/save.json"}), "/qa/accounts" + name);
  EXPECT_EQ(pathWith({"--vusk-save=/qa/save.json", "--vusk-cloud-smoke=/out"}), "/out/accounts" + name);
  // Outside development the argument is ignored and the files stay in the usual folder.
  phone.build.development = false;
  EXPECT_EQ(pathWith({"--vusk-save=/qa/save.json"}), "/data" + name);
}

}  // namespace
}  // namespace Vusk::Networking
