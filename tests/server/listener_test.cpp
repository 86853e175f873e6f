#include "server/http/listener.hpp"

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
  explicit Connection(std::uint16_t port) {
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { close(descriptor); }

  void Send(const std::string& bytes) const { send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  /// Everything that arrives until the server closes the connection.
  [[nodiscard]] std::string ReadAll() const {
    std::string received;
    std::array<char, 4096> chunk{};
    for (ssize_t count = 0; (count = recv(descriptor, chunk.data(), chunk.size(), 0)) > 0;) {
      received.append(chunk.data(), count);
    }
    return received;
  }

 private:
  int descriptor = socket(AF_INET, SOCK_STREAM, 0);
};

class Listening : public ServerTest {
 protected:
  void TearDown() override {
    listener.Stop();
    loop.join();
    ServerTest::TearDown();
  }

  std::string Exchange(const std::string& bytes) {
    const Connection connection(port);
    connection.Send(bytes);
    return connection.ReadAll();
  }

  Server::Listener listener{server.Instance(), {.patience = std::chrono::seconds(2)}};
  const std::uint16_t port = listener.Port();
  std::thread loop{[this] { listener.Run(); }};
};

TEST_F(Listening, AnswersRequestsInOrderOnOneConnection) {
  const std::string login = fmt::format(R"({{"username":"anna","password":"{}"}})", ServerRig::Password);
  const std::string replies =
      Exchange(fmt::format("POST /api/auth/login HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}"
                           "GET /api/quests HTTP/1.1\r\nauthorization: Bearer {}\r\nConnection: close\r\n\r\n",
                           login.size(), login, anna.token));
  EXPECT_TRUE(replies.starts_with("HTTP/1.1 200"));
  const std::size_t quests = replies.find("campaign_stars");
  ASSERT_NE(quests, std::string::npos);
  EXPECT_LT(replies.find("\"token\""), quests);
}

TEST_F(Listening, DropsBadAndStalledConnectionsAndServesOthersMeanwhile) {
  const Connection stalled(port);
  stalled.Send("POST /api/runs HTTP/1.1\r\nContent-Length: 50\r\n\r\n{");

  EXPECT_EQ(Exchange("\x16\x03\x01 not HTTP\r\n\r\n"), "");
  EXPECT_EQ(Exchange("GET /api/account HTTP/1.1\r\nX: " + std::string(20000, 'x') + "\r\n\r\n"), "");
  EXPECT_TRUE(Exchange("POST /api/runs HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n").starts_with("HTTP/1.1 413"));
  EXPECT_TRUE(Exchange("GET /api/leaderboard?kind=stars HTTP/1.0\r\n\r\n").starts_with("HTTP/1.1 200"));
  EXPECT_EQ(stalled.ReadAll(), "");
}

}  // namespace
}  // namespace Vusk::Testing
