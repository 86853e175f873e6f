// An HTTP transport that calls a function in the same process, and can be made to misbehave.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/clock.hpp"
#include "platform/services/http.hpp"

namespace Vusk::Testing {

using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;

/// The path and query of the request: "/api/leaderboard?kind=stars".
std::string TargetOf(const HttpRequest& request);

/// What happens to one exchange. The default is nothing.
struct Fault {
  /// The server never sees the request, and the connection fails.
  static Fault LoseRequest() { return {.reachesServer = false, .reply = HttpResponse{.failure = "request lost"}}; }
  /// The server acts on the request, and then the connection fails.
  static Fault LoseReply() { return {.reply = HttpResponse{.failure = "reply lost"}}; }
  /// The server acts at once and its reply comes late; past the request's time-out it never does.
  static Fault Delay(double seconds) { return {.replyDelay = seconds}; }
  /// The request is slow to reach the server, so that a later one can overtake it.
  static Fault DelayRequest(double seconds) { return {.requestDelay = seconds}; }
  /// Something in front of the server answers in its place.
  static Fault Answer(int status, std::string body = "") {
    return {.reachesServer = false, .reply = HttpResponse{.status = status, .body = std::move(body)}};
  }
  /// The server acts on the request, and a successful reply with this body arrives instead of its own.
  static Fault Garbage(std::string body = "<html>\xff{") {
    return {.reply = HttpResponse{.status = 200, .body = std::move(body)}};
  }
  /// The server acts on the request, and its own reply arrives with the body changed.
  static Fault Edit(std::function<std::string(std::string)> change) { return {.edit = std::move(change)}; }

  bool reachesServer = true;
  std::optional<HttpResponse> reply;
  std::function<std::string(std::string)> edit;
  double requestDelay = 0;
  double replyDelay = 0;
};

/// A request reaches the server at the beginning of the next frame, which is also the first that can see the reply.
class TestNetwork final : public Http {
 public:
  TestNetwork(const Clock& time, const HttpHandler& handler) : clock(time), server(handler) {}

  /// Applies the fault to the next `times` requests whose URL contains the text.
  void FailNext(std::string urlPart, Fault fault, int times = 1);
  /// Applies it to every such request until StopFailing.
  void FailAlways(std::string urlPart, Fault fault);
  void StopFailing();

  /// The requests sent so far whose URL contains the text, lost ones included.
  [[nodiscard]] std::vector<HttpRequest> Sent(std::string_view urlPart = "") const;
  void ForgetSent() { sent.clear(); }

  /// Hands the server the requests that are due, even those that their sender has since abandoned.
  void Deliver();

  /// Asked about each request that no FailNext or FailAlways covers.
  std::function<Fault(const HttpRequest&)> faults;
  /// While set, new requests are lost and leave no trace.
  bool unplugged = false;

 private:
  class Call;
  struct Exchange;
  struct Rule {
    std::string urlPart;
    Fault fault;
    int remaining = 0;
  };

  std::unique_ptr<HttpCall> Open(HttpRequest request) override;
  Fault FaultFor(const HttpRequest& request);

  const Clock& clock;
  const HttpHandler& server;
  std::vector<Rule> rules;
  std::vector<HttpRequest> sent;
  std::vector<std::shared_ptr<Exchange>> travelling;
};

}  // namespace Vusk::Testing
