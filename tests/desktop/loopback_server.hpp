// A real socket that answers one connection with fixed bytes, in the clear or over TLS.
#pragma once

#include <chrono>
#include <future>
#include <string>

#include "platform/desktop/system/descriptor.hpp"

namespace Vusk::Testing {

class LoopbackServer {
 public:
  /// An empty reply keeps the connection open until the client gives up. When a file is named, the server speaks TLS
  /// with a new self-signed certificate for "localhost", which it writes there.
  explicit LoopbackServer(std::string reply, const std::string& certificateFile = "");
  ~LoopbackServer();

  [[nodiscard]] std::string Origin(const std::string& start = "http://127.0.0.1") const;
  [[nodiscard]] bool EndsWithin(std::chrono::seconds time) const {
    return received.wait_for(time) == std::future_status::ready;
  }
  /// Waits for the connection to end.
  [[nodiscard]] std::string Received() const { return received.get(); }

 private:
  Descriptor listener;
  int port = 0;
  std::shared_future<std::string> received;
};

}  // namespace Vusk::Testing
