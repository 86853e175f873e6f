// The HTTP shell around the game server: one event loop, and a few threads for slow steps.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace Vusk::Server {

class GameServer;

struct ListenerOptions {
  std::string address = "127.0.0.1";
  /// 0 picks a free port.
  std::uint16_t port = 0;
  /// A connection that takes longer than this to send a request or to take a reply is closed.
  std::chrono::milliseconds patience = std::chrono::seconds(30);
};

/// Every player keeps a connection or two open, and the usual soft limit is 1024.
void RaiseDescriptorLimit();

class Listener {
 public:
  /// Binds the port; throws when it cannot.
  Listener(GameServer& server, const ListenerOptions& options);
  ~Listener();

  [[nodiscard]] std::uint16_t Port() const;
  /// "http://127.0.0.1:PORT".
  [[nodiscard]] std::string Origin() const;

  /// Makes SIGTERM and SIGINT end Run.
  void StopOnSignals();
  /// Serves until stopped. The game server belongs to the calling thread meanwhile.
  void Run();
  /// May be called from any thread.
  void Stop();

 private:
  struct Loop;
  std::unique_ptr<Loop> loop;
};

}  // namespace Vusk::Server
