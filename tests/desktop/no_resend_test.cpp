/*
 * Checks that the client does not repeat a request whose reply was lost, since the server may
 * already have acted on it. The fixture runs the real server on its own thread behind a
 * DroppingProxy, and the client talks only to the proxy. Each request first has its connection
 * warmed by a harmless GET, because the proxy drops replies only on a connection used before. The
 * proof is a status of 0 together with a count of one at the proxy.
 */
#include <thread>

#include <gtest/gtest.h>

#include "account/wire/credentials.hpp"
#include "account/wire/runs.hpp"
#include "account/wire/wallet.hpp"
#include "platform/desktop/http/curl_http.hpp"
#include "server/http/listener.hpp"
#include "tests/desktop/dropping_proxy.hpp"
#include "tests/server_rig/server_rig.hpp"
#include "tests/support/recorded_log.hpp"
#include "tests/support/stepped_clock.hpp"

namespace Vusk::Testing {
namespace {

HttpResponse Await(HttpCall& call) {
  while (!call.Poll()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return call.Poll().value();
}

/// The real server on a loopback port, behind a proxy that loses the reply to each request sent on a connection that
/// was used before.
class LostReplies : public testing::Test {
 protected:
  LostReplies() {
    server.Grant(anna.username, 1300);
    // The run is opened directly on the rig, without the network, so the submit case has a real
    // run to name.
    run = Read<Networking::RunTicket>(server.Post(
        "/api/runs", Networking::RunStart{.requestId = server.NewId(), .kind = "campaign", .levelId = 1}, anna.token));
  }

  // Kept out of the constructor so that a test can finish its direct calls on the rig before the
  // listener's thread starts. The proxy comes last because it needs the listener's port.
  void Listen() {
    listener.emplace(server.Instance(), Server::ListenerOptions{});
    loop = std::thread([this] { listener->Run(); });
    proxy.emplace(listener->Port());
  }

  // Expects Listen to have been called. The proxy goes first, then the loop is stopped and joined;
  // a thread that is still joinable when destroyed would end the program, and the log is read only
  // once nothing writes to it.
  void TearDown() override {
    proxy.reset();
    listener->Stop();
    loop.join();
    EXPECT_EQ(server.log.errors, std::vector<std::string>{});
  }

  /// Sends the request on a connection that has carried one exchange already.
  HttpResponse SendOnAUsedConnection(const std::string& path, const std::string& body, const std::string& token) {
    const RecordedLog log;
    // A new client for each call, so the connection used before is the one that the GET below has
    // opened.
    CurlHttp http(log);
    http.Begin();
    EXPECT_TRUE(Await(*http.Send({.url = proxy->Origin() + "/api/leaderboard?kind=stars"})).Succeeded());
    std::vector<HttpHeader> headers = {{"Content-Type", "application/json"}};
    if (!token.empty()) {
      headers.push_back({"Authorization", "Bearer " + token});
    }
    // libcurl by itself may repeat a request when a reused connection closes without a reply, so
    // this second exchange is the one under test.
    return Await(*http.Send({.method = "POST", .url = proxy->Origin() + path, .headers = headers, .body = body}));
  }

  SteppedClock clock;
  ServerRig server{clock};
  const TestPlayer anna = server.Register("anna");
  Networking::RunTicket run;
  std::optional<Server::Listener> listener;
  std::thread loop;
  std::optional<DroppingProxy> proxy;
};

TEST_F(LostReplies, AreNeverAnsweredByARequestSentAgain) {
  const struct {
    std::string path;
    std::string body;
    std::string token;
  } requests[] = {
      {"/api/auth/register", ToJson(Networking::Credentials{"boris", ServerRig::Password, "Борис"}), ""},
      {"/api/auth/login", ToJson(Networking::Credentials{"anna", ServerRig::Password}), ""},
      {"/api/economy/purchase",
       ToJson(Networking::EconomyCommand{.kind = "purchase", .requestId = server.NewId(), .itemId = "chip_pulse"}),
       anna.token},
      {"/api/runs/" + run.id + "/submit", ToJson(Networking::Submit{SolutionOf(*run.level)}), anna.token},
  };
  Listen();
  for (const auto& [path, body, token] : requests) {
    const HttpResponse response = SendOnAUsedConnection(path, body, token);
    EXPECT_EQ(response.status, 0) << path << " " << response.body.substr(0, 120);
    // A count of 2 would mean that the request had been sent again after its reply was lost.
    EXPECT_EQ(proxy->Answered("POST", path), 1) << path;
  }
  // One warming GET for each request, which shows that these were not repeated either.
  EXPECT_EQ(proxy->Answered("GET", "/api/leaderboard"), std::size(requests));
}

}  // namespace
}  // namespace Vusk::Testing
