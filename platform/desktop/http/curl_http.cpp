#include "platform/desktop/http/curl_http.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <list>
#include <mutex>
#include <thread>

#include "platform/desktop/http/curl_transfer.hpp"

namespace Vusk {

namespace {

using SteadyClock = std::chrono::steady_clock;

/// How long an abandoned exchange may still take to get its request out, and so the longest that closing can wait.
constexpr std::chrono::milliseconds Grace(300);
constexpr int BusyPollMillis = 50;
constexpr int IdlePollMillis = 60'000;

struct Exchange {
  std::unique_ptr<CurlTransfer> transfer;
  std::promise<HttpResponse> outcome;
  /// Expires when the sender abandons the exchange.
  std::weak_ptr<void> interest;
  SteadyClock::time_point graceEnds = SteadyClock::now() + Grace;
};

class CurlCall final : public HttpCall {
 public:
  explicit CurlCall(Exchange& exchange)
      : outcome(std::make_shared<std::shared_future<HttpResponse>>(exchange.outcome.get_future())) {
    exchange.interest = outcome;
  }

  std::optional<HttpResponse> Poll() override {
    if (outcome->wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      return std::nullopt;
    }
    return outcome->get();
  }

 private:
  std::shared_ptr<std::shared_future<HttpResponse>> outcome;
};

}  // namespace

class CurlHttp::Worker {
 public:
  Worker() = default;
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  ~Worker() {
    closing = true;
    curl_multi_wakeup(multi.get());
    thread.join();
  }

  void Add(Exchange exchange) {
    const std::scoped_lock lock(mutex);
    incoming.push_back(std::move(exchange));
    curl_multi_wakeup(multi.get());
  }

 private:
  void Run() {
    while (true) {
      const bool last = closing;
      AdoptIncoming();
      int running = 0;
      curl_multi_perform(multi.get(), &running);
      ReportFinished();
      DropAbandoned(last);
      if (last && active.empty()) {
        return;
      }
      curl_multi_poll(multi.get(), nullptr, 0, active.empty() ? IdlePollMillis : BusyPollMillis, nullptr);
    }
  }

  void AdoptIncoming() {
    const std::scoped_lock lock(mutex);
    for (const Exchange& exchange : incoming) {
      curl_multi_add_handle(multi.get(), exchange.transfer->Handle());
    }
    active.splice(active.end(), incoming);
  }

  void ReportFinished() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
      const CURLcode result = message->data.result;
      const auto finished = std::ranges::find(active, message->easy_handle,
                                              [](const Exchange& exchange) { return exchange.transfer->Handle(); });
      End(finished, result);
    }
  }

  void DropAbandoned(bool all) {
    for (auto next = active.begin(); next != active.end();) {
      const auto exchange = next++;
      if ((all || exchange->interest.expired()) && SteadyClock::now() >= exchange->graceEnds) {
        End(exchange, CURLE_ABORTED_BY_CALLBACK);
      }
    }
  }

  void End(std::list<Exchange>::iterator exchange, CURLcode result) {
    exchange->outcome.set_value(exchange->transfer->Finish(result));
    curl_multi_remove_handle(multi.get(), exchange->transfer->Handle());
    active.erase(exchange);
  }

  Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
  std::mutex mutex;
  std::list<Exchange> incoming;
  /// Touched by the worker's thread alone.
  std::list<Exchange> active;
  std::atomic<bool> closing = false;
  std::thread thread{[this] { Run(); }};
};

CurlHttp::CurlHttp(std::string certificatesFile, PlainHttp plain)
    : trustedCertificates(std::move(certificatesFile)), plainHttp(plain) {}

CurlHttp::~CurlHttp() {
  if (worker) {
    worker.reset();
    curl_global_cleanup();
  }
}

std::unique_ptr<HttpCall> CurlHttp::Open(HttpRequest request) {
  if (!worker) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    worker = std::make_unique<Worker>();
  }
  Exchange exchange{.transfer = std::make_unique<CurlTransfer>(std::move(request), trustedCertificates,
                                                               plainHttp == PlainHttp::Allowed)};
  auto call = std::make_unique<CurlCall>(exchange);
  worker->Add(std::move(exchange));
  return call;
}

}  // namespace Vusk
