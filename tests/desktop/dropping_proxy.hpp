// A loopback proxy that loses the reply to a request sent on a connection that was already used.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/system/descriptor.hpp"

namespace Vusk::Testing {

/// Passes each request on to the server over a connection of its own, and the reply back. The first request on a
/// client's connection gets its reply; a later one is handled by the server all the same, but the proxy then closes
/// the client's connection without a byte of the reply, as a connection does that is cut just after the server acted.
class DroppingProxy {
 public:
  explicit DroppingProxy(std::uint16_t serverPort);
  DroppingProxy(const DroppingProxy&) = delete;
  DroppingProxy& operator=(const DroppingProxy&) = delete;
  ~DroppingProxy();

  [[nodiscard]] std::string Origin() const;
  /// How many requests with this method and path the server has answered.
  [[nodiscard]] int Answered(const std::string& method, const std::string& path) const;

 private:
  void Accept();
  void Serve(int client);
  void Relay(int client);

  const std::uint16_t serverPort;
  Descriptor listener;
  std::uint16_t port = 0;
  mutable std::mutex mutex;
  std::map<std::string, int> answered;
  std::vector<int> clients;
  std::vector<std::thread> connections;
  std::thread acceptor;
};

}  // namespace Vusk::Testing
