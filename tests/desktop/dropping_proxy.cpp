/*
 * Relays HTTP messages over loopback, counts the server's answers and drops the reply to a later
 * request on a client's connection. One thread accepts clients, and each client gets a thread that
 * runs Serve, which relays until either side ends and then closes the socket. The mutex guards the
 * counts and the list of open clients that these threads share with the caller. The destructor
 * wakes blocked threads by shutting their sockets down, and then joins them.
 */
#include "tests/desktop/dropping_proxy.hpp"

#include <array>
#include <csignal>
#include <optional>

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/text.hpp"

namespace Vusk::Testing {

namespace {

/// The length of the first whole message in `bytes`, requests and replies alike; nothing while it is not all there.
std::optional<std::size_t> WholeLength(const std::string& bytes) {
  const std::size_t headEnd = bytes.find("\r\n\r\n");
  if (headEnd == std::string::npos) {
    return std::nullopt;
  }
  const std::string head = ToLower(bytes.substr(0, headEnd));
  // The line break in front ties the match to the start of a header line, and the lowered head
  // makes the case of the name irrelevant.
  constexpr std::string_view LengthHeader = "\r\ncontent-length:";
  const std::size_t header = head.find(LengthHeader);
  // A message without the header counts as having no body: a head of 14 bytes and its blank line
  // make 18 in all.
  const std::size_t length = header == std::string::npos ? 0 : std::stoul(head.substr(header + LengthHeader.size()));
  const std::size_t whole = headEnd + 4 + length;
  return bytes.size() >= whole ? std::optional(whole) : std::nullopt;
}

/// Reads until `buffered` starts with a whole message, and takes it from there; nothing when the peer closes first.
std::optional<std::string> ReadMessage(int socket, std::string& buffered) {
  std::array<char, 16384> chunk{};
  while (!WholeLength(buffered)) {
    const ssize_t count = recv(socket, chunk.data(), chunk.size(), 0);
    if (count <= 0) {
      return std::nullopt;
    }
    buffered.append(chunk.data(), count);
  }
  const std::size_t length = *WholeLength(buffered);
  std::string message = buffered.substr(0, length);
  // Bytes past the first message stay in the buffer as the start of the next one.
  buffered.erase(0, length);
  return message;
}

void SendAll(int socket, std::string_view bytes) {
  while (!bytes.empty()) {
    // A send may take only part of the bytes, so the loop goes on with the rest. The flag turns a
    // closed peer into an error instead of a signal.
    const ssize_t count = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count <= 0) {
      return;
    }
    bytes.remove_prefix(count);
  }
}

sockaddr_in Loopback(std::uint16_t port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

/// "POST /api/auth/register", without the query.
std::string MethodAndPath(const std::string& request) {
  // Cuts at the second space: "GET /a?b HTTP/1.1" becomes "GET /a?b", and then "GET /a".
  const std::string line = request.substr(0, request.find(' ', request.find(' ') + 1));
  return line.substr(0, line.find('?'));
}

}  // namespace

DroppingProxy::DroppingProxy(std::uint16_t serverPort)
    : serverPort(serverPort), listener(socket(AF_INET, SOCK_STREAM, 0), "socket") {
  std::signal(SIGPIPE, SIG_IGN);
  // Port 0 lets the system pick a free port, which getsockname then reads back.
  sockaddr_in address = Loopback(0);
  socklen_t length = sizeof address;
  Checked(bind(listener.Get(), reinterpret_cast<sockaddr*>(&address), length), "bind");
  Checked(getsockname(listener.Get(), reinterpret_cast<sockaddr*>(&address), &length), "getsockname");
  Checked(listen(listener.Get(), 8), "listen");
  port = ntohs(address.sin_port);
  // Started last, when the socket is already listening, because the thread uses it at once.
  acceptor = std::thread([this] { Accept(); });
}

DroppingProxy::~DroppingProxy() {
  shutdown(listener.Get(), SHUT_RDWR);
  // Once the acceptor has ended, no connection can be added, so the list can be walked below
  // without the lock.
  acceptor.join();
  {
    // The lock is released before the joins: Serve takes it to finish, and holding it here would
    // leave both waiting for ever.
    const std::scoped_lock lock(mutex);
    for (const int client : clients) {
      shutdown(client, SHUT_RDWR);
    }
  }
  for (std::thread& connection : connections) {
    connection.join();
  }
}

std::string DroppingProxy::Origin() const {
  return fmt::format("http://127.0.0.1:{}", port);
}

int DroppingProxy::Answered(const std::string& method, const std::string& path) const {
  const std::scoped_lock lock(mutex);
  const auto found = answered.find(method + " " + path);
  return found == answered.end() ? 0 : found->second;
}

void DroppingProxy::Accept() {
  while (true) {
    const int client = accept(listener.Get(), nullptr, nullptr);
    if (client < 0) {
      return;
    }
    // Held until the client is listed and its thread stored, so Serve cannot remove the client
    // before it is there.
    const std::scoped_lock lock(mutex);
    clients.push_back(client);
    connections.emplace_back([this, client] { Serve(client); });
  }
}

void DroppingProxy::Serve(int client) {
  Relay(client);
  const std::scoped_lock lock(mutex);
  // Taken off the list and closed under one lock, so the destructor never shuts down a number that
  // the system has given to another socket.
  std::erase(clients, client);
  close(client);
}

void DroppingProxy::Relay(int client) {
  std::string fromClient;
  for (int index = 0;; ++index) {
    const std::optional<std::string> request = ReadMessage(client, fromClient);
    if (!request) {
      return;
    }
    const Descriptor upstream(socket(AF_INET, SOCK_STREAM, 0), "socket");
    const sockaddr_in server = Loopback(serverPort);
    if (connect(upstream.Get(), reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
      return;
    }
    SendAll(upstream.Get(), *request);
    std::string fromServer;
    const std::optional<std::string> reply = ReadMessage(upstream.Get(), fromServer);
    if (!reply) {
      return;
    }
    {
      const std::scoped_lock lock(mutex);
      // Counted before the reply is passed on or dropped, so a client that has its reply finds it
      // in the count.
      ++answered[MethodAndPath(*request)];
    }
    if (index > 0) {
      return;  // The reply is lost, and the connection closes.
    }
    SendAll(client, *reply);
  }
}

}  // namespace Vusk::Testing
