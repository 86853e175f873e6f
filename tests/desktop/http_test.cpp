/*
 * Runs CurlHttp against real sockets on the loopback address and checks both what the client
 * reports and what reached the server. Reply builds the fixed bytes that a LoopbackServer sends,
 * and Exchange does one complete round: make a client, begin, send, wait. Tests about the time
 * before Begin, an abandoned call or a missing library drive CurlHttp themselves. Failures arrive
 * as a response with status 0 and a failure text.
 */
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/desktop/http/curl_http.hpp"
#include "platform/desktop/system/desktop_device.hpp"
#include "tests/desktop/loopback_server.hpp"
#include "tests/support/recorded_log.hpp"
#include "tests/support/temporary_folder.hpp"

namespace Vusk::Testing {
namespace {

// Extra headers must each end with their own line break, since they are placed straight before
// Content-Length. The length counts bytes, so Cyrillic text in a body is announced correctly.
std::string Reply(int status, const std::string& body, const std::string& headers = "") {
  return fmt::format("HTTP/1.1 {} X\r\n{}Content-Length: {}\r\n\r\n{}", status, headers, body.size(), body);
}

// Polls until there is a response and then polls once more for the value, so it relies on a
// finished call keeping its answer. It has no limit of its own; the timeout of the request is what
// ends a stuck exchange.
HttpResponse Await(HttpCall& call) {
  while (!call.Poll()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return call.Poll().value();
}

// The log is declared before the client and so outlives it. The call returned by Send is a
// temporary that lives until Await returns, which matters because dropping a call abandons its
// exchange.
HttpResponse Exchange(HttpRequest request, const std::string& trusted = "",
                      CurlHttp::PlainHttp plain = CurlHttp::PlainHttp::Allowed) {
  const RecordedLog log;
  CurlHttp http(log, trusted, plain);
  http.Begin();
  const HttpResponse response = Await(*http.Send(std::move(request)));
  EXPECT_TRUE(log.warnings.empty());
  return response;
}

TEST(CurlHttp, SendsTheBodyByteForByteAndKeepsAnErrorBody) {
  const LoopbackServer server(Reply(409, R"({"message":"Занято"})"));
  // The explicit length of 3 covers the two bytes of the letter and the zero byte; without it the
  // string would end before the zero. The long tail makes the body too big for a single read or
  // write.
  const std::string body = std::string("я\0", 3) + std::string(2'000'000, 'x');
  const HttpResponse response = Exchange({.method = "POST",
                                          .url = server.Origin() + "/api/runs?a=1",
                                          .headers = {{"Authorization", "Bearer t"}},
                                          .body = body});
  EXPECT_EQ(response.status, 409);
  EXPECT_EQ(response.body, R"({"message":"Занято"})");

  const std::string request = server.Received();
  EXPECT_TRUE(request.starts_with("POST /api/runs?a=1 HTTP/1.1\r\n"));
  EXPECT_TRUE(request.ends_with("\r\n\r\n" + body));
  EXPECT_NE(request.find("\r\nAuthorization: Bearer t\r\n"), std::string::npos);
  // By default libcurl gives a POST a form content type and, for a body this large, asks the
  // server's leave with an Expect header. Neither may appear unless the caller set it.
  EXPECT_EQ(request.find("Content-Type"), std::string::npos);
  EXPECT_EQ(request.find("Expect"), std::string::npos);
}

TEST(CurlHttp, FollowsNoRedirect) {
  // This server would answer 200 if the client followed the Location header, so a status of 302
  // shows that it stayed with the first reply.
  const LoopbackServer elsewhere(Reply(200, "moved"));
  const LoopbackServer server(Reply(302, "", "Location: " + elsewhere.Origin() + "\r\n"));
  const HttpResponse response = Exchange({.url = server.Origin()});
  EXPECT_EQ(response.status, 302);
  EXPECT_FALSE(response.Succeeded());
}

// In libcurl's codes 28 is a timeout, 18 a transfer cut short, 23 a refusal by the receiver of the
// data and 7 a failed connection. The second reply announces nine bytes and sends three; the third
// is one byte over MaxReplyBytes. Both begin with a good status line, which must not show in the
// result.
TEST(CurlHttp, GivesNoStatusWithoutAWholeReply) {
  const struct {
    std::string reply;
    double timeout;
    const char* failure;
  } cases[] = {
      {"", 0.2, "Curl error 28"},
      {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut", 30, "Curl error 18"},
      {Reply(200, std::string(Http::MaxReplyBytes + 1, 'x')), 30, "Curl error 23"},
  };
  for (const auto& [reply, timeout, failure] : cases) {
    const LoopbackServer server(reply);
    const HttpResponse response = Exchange({.url = server.Origin(), .timeoutSeconds = timeout});
    EXPECT_EQ(response.status, 0);
    EXPECT_TRUE(response.body.empty());
    EXPECT_TRUE(response.failure.starts_with(failure)) << response.failure;
  }
  // Nothing listens on a port that was just found free, so the connection is turned down.
  const HttpResponse refused =
      Exchange({.url = fmt::format("http://127.0.0.1:{}", DesktopDevice().FreeLoopbackPort())});
  EXPECT_TRUE(refused.failure.starts_with("Curl error 7")) << refused.failure;
}

// The certificate names only "localhost". The second case does not trust it, and the third trusts
// it but reaches the server by address, so the name does not match.
TEST(CurlHttp, SpeaksOnlyToATrustedCertificateOfTheRightHost) {
  const TemporaryFolder folder;
  const std::string certificate = folder.File("server.pem");
  const struct {
    std::string start, trusted;
    int status;
  } cases[] = {
      {"https://localhost", certificate, 200}, {"https://localhost", "", 0}, {"https://127.0.0.1", certificate, 0}};
  for (const auto& [start, trusted, status] : cases) {
    // The server must exist before Exchange starts, because its constructor writes the certificate
    // file that the client is told to trust. Each round replaces that file with a new one.
    const LoopbackServer server(Reply(200, "hello"), certificate);
    EXPECT_EQ(Exchange({.url = server.Origin(start)}, trusted).status, status) << start << " " << trusted;
    // A failed handshake has to come before the request, so the server must have read no request
    // bytes at all.
    EXPECT_EQ(server.Received().empty(), status == 0);
  }
}

TEST(CurlHttp, SendsNothingOverPlainHttpWhenItIsRefused) {
  const TemporaryFolder folder;
  const std::string certificate = folder.File("server.pem");
  const LoopbackServer plain(Reply(200, "hello"));
  const HttpResponse refused = Exchange({.url = plain.Origin()}, "", CurlHttp::PlainHttp::Refused);
  EXPECT_EQ(refused.status, 0);
  // Code 1 is libcurl's unsupported protocol, so the address is turned down before any connection
  // is made.
  EXPECT_TRUE(refused.failure.starts_with("Curl error 1:")) << refused.failure;
  // The server is still waiting for its first client.
  EXPECT_FALSE(plain.EndsWithin(std::chrono::seconds(1)));

  // The same setting lets HTTPS through, so it restricts the scheme and does not block the
  // network.
  const LoopbackServer secure(Reply(200, "hello"), certificate);
  EXPECT_EQ(Exchange({.url = secure.Origin("https://localhost")}, certificate, CurlHttp::PlainHttp::Refused).status,
            200);
}

TEST(CurlHttp, HangsUpOnAnAbandonedExchange) {
  const LoopbackServer server("");
  const RecordedLog log;
  CurlHttp http(log);
  http.Begin();
  // Dropping the call is what abandons the exchange. The server never replies and the request may
  // run for 600 seconds, so a connection that ends within 60 was closed by the client and not by
  // the timeout.
  http.Send({.url = server.Origin(), .timeoutSeconds = 600}).reset();
  EXPECT_TRUE(server.EndsWithin(std::chrono::seconds(60)));
}

TEST(CurlHttp, HoldsItsExchangesUntilItBegins) {
  const LoopbackServer server(Reply(200, "hello"));
  const RecordedLog log;
  CurlHttp http(log);
  const auto call = http.Send({.url = server.Origin()});
  // A full second is allowed here, so that a client that connects too early has time to be
  // noticed.
  EXPECT_FALSE(server.EndsWithin(std::chrono::seconds(1)));
  EXPECT_FALSE(call->Poll());

  http.Begin();
  // A second Begin must change nothing: the held exchange still gets its one answer.
  http.Begin();
  EXPECT_EQ(Await(*call).body, "hello");
  EXPECT_TRUE(server.Received().starts_with("GET / HTTP/1.1\r\n"));
}

TEST(CurlHttp, FailsWithoutSendingWhatNeverBegan) {
  const LoopbackServer server(Reply(200, "hello"));
  const RecordedLog log;
  std::unique_ptr<HttpCall> call;
  {
    CurlHttp http(log);
    // The call outlives the client that made it. The client's end must therefore leave a response
    // in the call, or whoever polls it would wait for ever.
    call = http.Send({.url = server.Origin()});
  }
  const HttpResponse response = call->Poll().value();
  EXPECT_EQ(response.status, 0);
  EXPECT_EQ(response.failure, "The game closed before the exchange began");
  EXPECT_FALSE(server.EndsWithin(std::chrono::seconds(0)));
  EXPECT_TRUE(log.warnings.empty());
}

TEST(CurlHttp, FailsEveryExchangeAndWarnsOnceWithoutItsLibrary) {
  const LoopbackServer server(Reply(200, "hello"));
  const RecordedLog log;
  CurlHttp http(log, "", CurlHttp::PlainHttp::Allowed, "libvusk-absent.so.4");
  // Sent before Begin, when the library has not been found missing yet, so this exchange is held
  // first and fails later.
  const auto held = http.Send({.url = server.Origin()});
  http.Begin();
  const HttpResponse failed = Await(*held);
  // Once the library is known to be missing, an exchange fails as it is sent.
  const std::optional<HttpResponse> refused = http.Send({.url = server.Origin()})->Poll();
  ASSERT_TRUE(refused);
  for (const HttpResponse& response : {failed, *refused}) {
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.failure, "The network library cannot be opened");
  }
  // Two exchanges failed, but the warning is given once.
  ASSERT_EQ(log.warnings.size(), 1);
  EXPECT_TRUE(log.warnings[0].starts_with("The network cannot be used, so the game plays offline: libvusk-absent.so.4"))
      << log.warnings[0];
  EXPECT_FALSE(server.EndsWithin(std::chrono::seconds(0)));
}

}  // namespace
}  // namespace Vusk::Testing
