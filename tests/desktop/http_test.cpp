#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/desktop/http/curl_http.hpp"
#include "platform/desktop/system/desktop_device.hpp"
#include "tests/desktop/loopback_server.hpp"
#include "tests/support/temporary_folder.hpp"

namespace Vusk::Testing {
namespace {

std::string Reply(int status, const std::string& body, const std::string& headers = "") {
  return fmt::format("HTTP/1.1 {} X\r\n{}Content-Length: {}\r\n\r\n{}", status, headers, body.size(), body);
}

HttpResponse Exchange(HttpRequest request, const std::string& trusted = "",
                      CurlHttp::PlainHttp plain = CurlHttp::PlainHttp::Allowed) {
  CurlHttp http(trusted, plain);
  const auto call = http.Send(std::move(request));
  while (!call->Poll()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return call->Poll().value();
}

TEST(CurlHttp, SendsTheBodyByteForByteAndKeepsAnErrorBody) {
  const LoopbackServer server(Reply(409, R"({"message":"Занято"})"));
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
  EXPECT_EQ(request.find("Content-Type"), std::string::npos);
  EXPECT_EQ(request.find("Expect"), std::string::npos);
}

TEST(CurlHttp, FollowsNoRedirect) {
  const LoopbackServer elsewhere(Reply(200, "moved"));
  const LoopbackServer server(Reply(302, "", "Location: " + elsewhere.Origin() + "\r\n"));
  const HttpResponse response = Exchange({.url = server.Origin()});
  EXPECT_EQ(response.status, 302);
  EXPECT_FALSE(response.Succeeded());
}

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
  const HttpResponse refused =
      Exchange({.url = fmt::format("http://127.0.0.1:{}", DesktopDevice().FreeLoopbackPort())});
  EXPECT_TRUE(refused.failure.starts_with("Curl error 7")) << refused.failure;
}

TEST(CurlHttp, SpeaksOnlyToATrustedCertificateOfTheRightHost) {
  const TemporaryFolder folder;
  const std::string certificate = folder.File("server.pem");
  const struct {
    std::string start, trusted;
    int status;
  } cases[] = {
      {"https://localhost", certificate, 200}, {"https://localhost", "", 0}, {"https://127.0.0.1", certificate, 0}};
  for (const auto& [start, trusted, status] : cases) {
    const LoopbackServer server(Reply(200, "hello"), certificate);
    EXPECT_EQ(Exchange({.url = server.Origin(start)}, trusted).status, status) << start << " " << trusted;
    EXPECT_EQ(server.Received().empty(), status == 0);
  }
}

TEST(CurlHttp, SendsNothingOverPlainHttpWhenItIsRefused) {
  const TemporaryFolder folder;
  const std::string certificate = folder.File("server.pem");
  const LoopbackServer plain(Reply(200, "hello"));
  const HttpResponse refused = Exchange({.url = plain.Origin()}, "", CurlHttp::PlainHttp::Refused);
  EXPECT_EQ(refused.status, 0);
  EXPECT_TRUE(refused.failure.starts_with("Curl error 1:")) << refused.failure;
  EXPECT_FALSE(plain.EndsWithin(std::chrono::seconds(1)));

  const LoopbackServer secure(Reply(200, "hello"), certificate);
  EXPECT_EQ(Exchange({.url = secure.Origin("https://localhost")}, certificate, CurlHttp::PlainHttp::Refused).status,
            200);
}

TEST(CurlHttp, HangsUpOnAnAbandonedExchange) {
  const LoopbackServer server("");
  CurlHttp http;
  http.Send({.url = server.Origin(), .timeoutSeconds = 600}).reset();
  EXPECT_TRUE(server.EndsWithin(std::chrono::seconds(60)));
}

}  // namespace
}  // namespace Vusk::Testing
