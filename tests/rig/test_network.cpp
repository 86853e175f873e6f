/*
 * Carries HTTP requests to a server function in the same process and applies faults on the way.
 * Open chooses the fault and queues an exchange, Deliver hands the due ones to the server and
 * stores the reply, and the caller's Poll releases that reply once the delays have passed. The
 * queue and the call share the exchange, so a call that is dropped early still reaches the server.
 */
#include "tests/rig/test_network.hpp"

#include <limits>

#include "base/lists.hpp"
#include "platform/services/url.hpp"

namespace Vusk::Testing {

std::string TargetOf(const HttpRequest& request) {
  return Url::Parse(request.url).value().Target();
}

struct TestNetwork::Exchange {
  HttpRequest request;
  Fault fault;
  double sentAt = 0;
  std::optional<HttpResponse> reply;
};

class TestNetwork::Call final : public HttpCall {
 public:
  Call(const Clock& time, std::shared_ptr<const Exchange> started) : clock(time), exchange(std::move(started)) {}

  std::optional<HttpResponse> Poll() override {
    const double waited = clock.MonotonicSeconds() - exchange->sentAt;
    const double delay = exchange->fault.requestDelay + exchange->fault.replyDelay;
    // A time-out is reported only when the delays add up to at least the limit. With a limit of 10
    // and a reply delay of 12, polls stay empty until 10 seconds have passed and then fail.
    if (delay >= exchange->request.timeoutSeconds && waited >= exchange->request.timeoutSeconds) {
      return HttpResponse{.failure = "timed out"};
    }
    return waited >= delay ? exchange->reply : std::nullopt;
  }

 private:
  const Clock& clock;
  std::shared_ptr<const Exchange> exchange;
};

void TestNetwork::FailNext(std::string urlPart, Fault fault, int times) {
  rules.push_back({std::move(urlPart), std::move(fault), times});
}

void TestNetwork::FailAlways(std::string urlPart, Fault fault) {
  FailNext(std::move(urlPart), std::move(fault), std::numeric_limits<int>::max());
}

void TestNetwork::StopFailing() {
  // Exchanges already on their way keep the fault that Open gave them.
  rules.clear();
  faults = nullptr;
}

std::vector<HttpRequest> TestNetwork::Sent(std::string_view urlPart) const {
  std::vector<HttpRequest> matching;
  std::ranges::copy_if(sent, std::back_inserter(matching),
                       [&](const HttpRequest& request) { return request.url.find(urlPart) != std::string::npos; });
  return matching;
}

void TestNetwork::Deliver() {
  for (const auto& exchange : travelling) {
    if (clock.MonotonicSeconds() - exchange->sentAt < exchange->fault.requestDelay) {
      continue;
    }
    HttpResponse reply{.failure = "connection refused"};
    if (exchange->fault.reachesServer && server) {
      reply = server(exchange->request);
      if (exchange->fault.edit) {
        reply.body = exchange->fault.edit(std::move(reply.body));
      }
    }
    // A fault's own reply wins even when the server has run, which is how LoseReply hides work
    // that was done.
    exchange->reply = exchange->fault.reply.value_or(std::move(reply));
  }
  std::erase_if(travelling, [](const auto& exchange) { return exchange->reply.has_value(); });
}

std::unique_ptr<HttpCall> TestNetwork::Open(HttpRequest request) {
  Fault fault = Fault::LoseRequest();
  if (!unplugged) {
    sent.push_back(request);
    fault = FaultFor(request);
  }
  travelling.push_back(
      std::make_shared<Exchange>(Exchange{std::move(request), std::move(fault), clock.MonotonicSeconds()}));
  return std::make_unique<Call>(clock, travelling.back());
}

Fault TestNetwork::FaultFor(const HttpRequest& request) {
  Rule* rule = FindIf(rules, [&](const Rule& candidate) {
    return candidate.remaining > 0 && request.url.find(candidate.urlPart) != std::string::npos;
  });
  if (rule) {
    // A rule that has counted down to zero stays in the list and is passed over.
    --rule->remaining;
    return rule->fault;
  }
  return faults ? faults(request) : Fault{};
}

}  // namespace Vusk::Testing
