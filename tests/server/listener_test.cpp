/*
 * Runs the HTTP listener on a real loopback socket and sends it raw bytes, including requests that
 * break the protocol. The listener's loop has a thread of its own, while the test opens
 * connections, writes to them and reads the replies. ReadAll returns only when the connection
 * ends, so each exchange has to make the server close it: by asking for that, by using HTTP/1.0,
 * by earning a refusal or by running out of patience.
 */
#include "server/http/listener.hpp"

#include <chrono>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/server/server_test.hpp"

namespace Vusk::Testing {
namespace {

/// A raw connection, so that a test can send what no HTTP client would.
class Connection {
 public:
  /// From `source`, another address of the loopback network, when it is given.
  explicit Connection(std::uint16_t port, const char* source = nullptr) {
    if (source != nullptr) {
      // Binding before connecting fixes the address that the server sees. Port 0 lets the system
      // pick a free one.
      sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
      EXPECT_EQ(inet_pton(AF_INET, source, &from.sin_addr), 1);
      EXPECT_EQ(bind(descriptor, reinterpret_cast<const sockaddr*>(&from), sizeof from), 0);
    }
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }
  // The destructor closes the descriptor, so a copy would close it twice.
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { close(descriptor); }

  /// False once the other side has closed the connection.
  bool Send(const std::string& bytes) const { return send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0; }

  /// Everything that arrives until the server closes the connection.
  [[nodiscard]] std::string ReadAll() const {
    std::string received;
    std::array<char, 4096> chunk{};
    // recv gives 0 when the other side has closed and a negative number on an error. Both end the
    // loop, so after a reset the caller still gets what had arrived.
    for (ssize_t count = 0; (count = recv(descriptor, chunk.data(), chunk.size(), 0)) > 0;) {
      received.append(chunk.data(), count);
    }
    return received;
  }

 private:
  // Opened by its initialiser, so it is ready before the constructor's body binds and connects it.
  int descriptor = socket(AF_INET, SOCK_STREAM, 0);
};

class Listening : public ServerTest {
 protected:
  // Stop makes Run return, so it must come before join, which would otherwise wait forever. The
  // base class is torn down last, when no thread uses the server any more.
  void TearDown() override {
    listener.Stop();
    loop.join();
    ServerTest::TearDown();
  }

  std::string Exchange(const std::string& bytes, const char* source = nullptr) {
    const Connection connection(port, source);
    connection.Send(bytes);
    return connection.ReadAll();
  }

  // Members are initialised in the order of declaration. The thread must stay last, because it
  // uses the listener as soon as it starts.
  Server::Listener listener{server.Instance(), {.patience = std::chrono::seconds(2)}};
  const std::uint16_t port = listener.Port();
  std::thread loop{[this] { listener.Run(); }};
};

TEST_F(Listening, AnswersRequestsInOrderOnOneConnection) {
  const std::string login = fmt::format(R"({{"username":"anna","password":"{}"}})", ServerRig::Password);
  // Both requests go out in one write, so the quick second one is already waiting while the login
  // hashes its password. Its reply must still come second.
  const std::string replies =
      Exchange(fmt::format("POST /api/auth/login HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}"
                           "GET /api/quests HTTP/1.1\r\nauthorization: Bearer {}\r\nConnection: close\r\n\r\n",
                           login.size(), login, anna.token));
  EXPECT_TRUE(replies.starts_with("HTTP/1.1 200"));
  const std::size_t quests = replies.find("campaign_stars");
  ASSERT_NE(quests, std::string::npos);
  // If the login reply held no token, find would return npos, the largest value, and this check
  // would fail too.
  EXPECT_LT(replies.find("\"token\""), quests);
}

TEST_F(Listening, DropsBadAndStalledConnectionsAndServesOthersMeanwhile) {
  const Connection stalled(port);
  // Promises 50 bytes and sends one, which leaves the server waiting for the rest.
  stalled.Send("POST /api/runs HTTP/1.1\r\nContent-Length: 50\r\n\r\n{");

  // The declared length alone is enough for a refusal; no body is sent.
  EXPECT_TRUE(Exchange("POST /api/runs HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n").starts_with("HTTP/1.1 413"));
  EXPECT_TRUE(Exchange("GET /api/leaderboard?kind=stars HTTP/1.0\r\n\r\n").starts_with("HTTP/1.1 200"));
  // Once the listener's two seconds of patience are over, the connection ends without any reply.
  EXPECT_EQ(stalled.ReadAll(), "");
}

TEST_F(Listening, AnswersARequestThatItCannotFrameAndClosesApplyingNothing) {
  const std::string body = fmt::format(R"({{"username":"mallory","password":"{}"}})", ServerRig::Password);
  const std::string length = fmt::format("Content-Length: {}\r\n", body.size());
  const std::string registration = "POST /api/auth/register HTTP/1.1\r\n";
  // Two Content-Length headers are refused even when they agree, and an oversized header gets a
  // status of its own, 431.
  const struct {
    std::string request;
    const char* status;
  } cases[] = {
      {registration + "Content-Length: -5\r\n\r\n" + body, "400"},
      {registration + "Content-Length: abc\r\n\r\n" + body, "400"},
      {registration + length + length + "\r\n" + body, "400"},
      {registration + length + "Content-Length: 3\r\n\r\n" + body, "400"},
      {"\x16\x03\x01 not HTTP\r\n\r\n", "400"},
      {"POST /api/auth/register HTTP/9\r\n" + length + "\r\n" + body, "400"},
      {registration + "X: " + std::string(20000, 'x') + "\r\n" + length + "\r\n" + body, "431"},
  };
  for (const auto& [request, status] : cases) {
    const std::string reply = Exchange(request);
    EXPECT_TRUE(reply.starts_with(fmt::format("HTTP/1.1 {} ", status))) << request.substr(0, 60) << "\n" << reply;
    EXPECT_NE(reply.find("Connection: close"), std::string::npos) << request.substr(0, 60);
    EXPECT_NE(reply.find("\"error\":"), std::string::npos) << request.substr(0, 60);
  }
  // Bypasses the listener: this login would succeed if any of the refused registrations had been
  // applied.
  EXPECT_EQ(server.Post("/api/auth/login", body).status, Server::Status::Unauthorized) << "no account was made";
  // The same registration with correct framing goes through, so it was the framing that caused the
  // refusals.
  EXPECT_TRUE(Exchange(registration + length + "Connection: close\r\n\r\n" + body).starts_with("HTTP/1.1 200"));
}

TEST_F(Listening, ClosesAPeerThatGoesOnSendingAfterARefusalWithinAMomentAndServesOthersMeanwhile) {
  const Connection flood(port);
  ASSERT_TRUE(flood.Send("POST /api/runs HTTP/1.1\r\nContent-Length: abc\r\n\r\n"));
  EXPECT_TRUE(flood.ReadAll().starts_with("HTTP/1.1 400 ")) << "the reply, and then the end of what it sends";
  const auto start = std::chrono::steady_clock::now();
  const std::string more(1024, 'x');
  bool servedMeanwhile = false;
  // Sending fails once the server has dropped the connection. If it never did, 400 rounds of 20 ms
  // would take at least 8 seconds, well past the 4 allowed below.
  for (int sent = 0; flood.Send(more) && sent < 400; ++sent) {
    // About 400 ms into the flood, another client must still get its answer.
    if (sent == 20) {
      servedMeanwhile = Exchange("GET /api/leaderboard?kind=stars HTTP/1.0\r\n\r\n").starts_with("HTTP/1.1 200");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4)) << "it was still open";
  EXPECT_TRUE(servedMeanwhile);
}

TEST_F(Listening, CountsAGuestOnlineOnceByTheAddressThatItConnectsFrom) {
  const auto count = [&](const char* source, const std::string& headers = "") {
    const std::string reply = Exchange("GET /api/online HTTP/1.1\r\nConnection: close\r\n" + headers + "\r\n", source);
    const std::size_t at = reply.find(R"("count":)");
    // The searched key is 8 characters long, so the number starts at + 8. A reply without it gives
    // -1, which matches none of the expected counts.
    return at == std::string::npos ? -1 : std::stoi(reply.substr(at + 8));
  };
  // Each pass is a new connection, so counting connections and not addresses would give far more
  // than one guest.
  for (int i = 0; i < 50; ++i) {
    count("127.0.0.1");
  }
  EXPECT_EQ(count("127.0.0.1"), 1);
  EXPECT_EQ(count("127.0.0.2"), 2);
  EXPECT_EQ(count("127.0.0.2", "X-Forwarded-For: 203.0.113.9\r\nX-Real-IP: 203.0.113.9\r\n"), 2)
      << "a header says nothing of where a guest is";
}

}  // namespace
}  // namespace Vusk::Testing
