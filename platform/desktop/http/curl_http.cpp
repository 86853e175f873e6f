/*
 * Runs HTTP exchanges on one worker thread with libcurl's multi interface. A request is queued
 * under a mutex, adopted by the worker's loop, driven until it finishes or is dropped, and
 * answered through a promise that the sender polls without blocking. The sender holds the only
 * strong reference to its outcome, so letting go of the call is what abandons the exchange.
 * Warnings travel back the same way, to be logged by the sender's thread.
 */
#include "platform/desktop/http/curl_http.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <list>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/log.hpp"
#include "platform/desktop/http/curl_transfer.hpp"

namespace Vusk {

namespace {

using SteadyClock = std::chrono::steady_clock;

/// How long an abandoned exchange may still take to get its request out, from when it began, and so the longest that
/// closing can wait.
constexpr std::chrono::milliseconds Grace(300);
// Nothing wakes the worker when a sender abandons its exchange, so it looks again this often while
// any are active. With none active, it sleeps until a wakeup or the longer limit.
constexpr int BusyPollMillis = 50;
constexpr int IdlePollMillis = 60'000;
constexpr const char* WithoutLibrary = "The network library cannot be opened";
constexpr const char* NeverBegun = "The game closed before the exchange began";

// Passes from the queue to the active list by splicing, which leaves its address and iterators
// valid.
struct Exchange {
  HttpRequest request;
  /// Made on the worker's thread when the exchange begins.
  std::unique_ptr<CurlTransfer> transfer;
  std::promise<HttpResponse> outcome;
  /// Expires when the sender abandons the exchange.
  std::weak_ptr<void> interest;
  SteadyClock::time_point graceEnds;
};

/// The warnings of the worker's thread, written to the log on the thread that owns it. One is posted before the
/// outcome that it explains is set, so the sender's poll that sees the outcome also writes the warning.
class Notices {
 public:
  explicit Notices(const Log& log) : log(log) {}

  void Post(std::string warning) {
    const std::scoped_lock lock(mutex);
    pending.push_back(std::move(warning));
    any = true;
  }

  void Tell() {
    // Checked without the lock, as this runs at every poll that finds an outcome and there is
    // seldom anything to tell.
    if (!any) {
      return;
    }
    std::vector<std::string> told;
    {
      const std::scoped_lock lock(mutex);
      told.swap(pending);
      any = false;
    }
    // Written after the lock is released, so that a slow log never holds up the worker in Post.
    for (const std::string& warning : told) {
      log.Warning(warning);
    }
  }

 private:
  const Log& log;
  std::mutex mutex;
  std::vector<std::string> pending;
  std::atomic<bool> any = false;
};

class CurlCall final : public HttpCall {
 public:
  // The exchange gets a weak reference to the future's holder, which expires with this call. The
  // future is a shared one, so polling again after the reply gives the same reply.
  CurlCall(Exchange& exchange, std::shared_ptr<Notices> notices)
      : outcome(std::make_shared<std::shared_future<HttpResponse>>(exchange.outcome.get_future())),
        notices(std::move(notices)) {
    exchange.interest = outcome;
  }

  std::optional<HttpResponse> Poll() override {
    if (outcome->wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      return std::nullopt;
    }
    notices->Tell();
    return outcome->get();
  }

 private:
  std::shared_ptr<std::shared_future<HttpResponse>> outcome;
  std::shared_ptr<Notices> notices;
};

}  // namespace

class CurlHttp::Worker {
 public:
  Worker(const Log& log, std::string certificatesFile, bool plainHttp, std::string libraryFile)
      : trustedCertificates(std::move(certificatesFile)),
        plainHttp(plainHttp),
        libraryFile(std::move(libraryFile)),
        notices(std::make_shared<Notices>(log)) {}
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  ~Worker() {
    if (thread.joinable()) {
      // Set before the wakeup, so that the pass which it causes sees it. If the library is still
      // being opened there is nothing to wake, and the loop's first pass reads the flag instead.
      closing = true;
      Wake();
      thread.join();
    }
    // Exchanges are left here only when the thread was never started: otherwise the worker has
    // adopted or failed them all.
    for (Exchange& exchange : incoming) {
      exchange.outcome.set_value({.failure = NeverBegun});
    }
    notices->Tell();
  }

  void Start() {
    if (!thread.joinable()) {
      thread = std::thread([this] { Run(); });
    }
  }

  std::unique_ptr<HttpCall> Add(HttpRequest request) {
    notices->Tell();
    Exchange exchange{.request = std::move(request)};
    auto call = std::make_unique<CurlCall>(exchange, notices);
    const std::scoped_lock lock(mutex);
    // Checked under the lock that OpenLibrary holds while it fails the queue, so an exchange is
    // either queued in time to be failed there or failed here. Before the library is open, it just
    // waits in the queue.
    if (unavailable) {
      exchange.outcome.set_value({.failure = WithoutLibrary});
    } else {
      incoming.push_back(std::move(exchange));
      if (multi) {
        curl->multiWakeup(multi);
      }
    }
    return call;
  }

 private:
  void Wake() {
    const std::scoped_lock lock(mutex);
    if (multi) {
      curl->multiWakeup(multi);
    }
  }

  void Run() {
    if (!OpenLibrary()) {
      return;
    }
    while (true) {
      // Read once, before the queue is adopted. Were it read again at the end, closing could begin
      // after the adoption and leave an exchange queued just before it without its turn.
      const bool last = closing;
      AdoptIncoming();
      int running = 0;
      curl->multiPerform(multi, &running);
      // Comes before the dropping, so that an exchange which finished in this pass reports its
      // true result and not an abort.
      ReportFinished();
      DropAbandoned(last);
      if (last && active.empty()) {
        break;
      }
      // A wakeup sent while the worker is not polling makes the next poll return at once, so a
      // request queued since the adoption is not left waiting.
      curl->multiPoll(multi, nullptr, 0, active.empty() ? IdlePollMillis : BusyPollMillis, nullptr);
    }
    CURLM* ended = nullptr;
    {
      // The destructor's wakeup may come after the loop has already seen the flag. Clearing the
      // handle under the lock keeps that wakeup from reaching one that is being cleaned up.
      const std::scoped_lock lock(mutex);
      ended = std::exchange(multi, nullptr);
    }
    curl->multiCleanup(ended);
    curl->globalCleanup();
  }

  /// Fails every exchange, those held and those to come, when the library cannot be had.
  bool OpenLibrary() {
    std::string why;
    std::optional<CurlLibrary> opened = CurlLibrary::Open(libraryFile, why);
    CURLM* made = nullptr;
    if (opened) {
      opened->globalInit(CURL_GLOBAL_DEFAULT);
      made = opened->multiInit();
      if (!made) {
        opened->globalCleanup();
        why = "its transfers cannot be set up";
      }
    }
    const std::scoped_lock lock(mutex);
    if (!made) {
      notices->Post(fmt::format("The network cannot be used, so the game plays offline: {}", why));
      unavailable = true;
      for (Exchange& exchange : std::exchange(incoming, {})) {
        exchange.outcome.set_value({.failure = WithoutLibrary});
      }
      return false;
    }
    curl = opened;
    multi = made;
    return true;
  }

  // Takes the whole queue under the lock but sets the transfers up outside it, so that a sender
  // adding a request does not wait for that.
  void AdoptIncoming() {
    std::list<Exchange> adopted;
    {
      const std::scoped_lock lock(mutex);
      adopted.splice(adopted.end(), incoming);
    }
    for (auto next = adopted.begin(); next != adopted.end();) {
      const auto exchange = next++;
      exchange->transfer =
          std::make_unique<CurlTransfer>(*curl, std::move(exchange->request), trustedCertificates, plainHttp);
      // The grace counts from here, not from when the request was queued.
      exchange->graceEnds = SteadyClock::now() + Grace;
      CURLcode result = exchange->transfer->SetUp();
      if (result == CURLE_OK && curl->multiAdd(multi, exchange->transfer->Handle()) != CURLM_OK) {
        result = CURLE_FAILED_INIT;
      }
      if (result != CURLE_OK) {
        exchange->outcome.set_value(exchange->transfer->Finish(result));
        // This transfer never joined the multi handle, so it is erased directly and not through
        // End.
        adopted.erase(exchange);
      }
    }
    active.splice(active.end(), adopted);
  }

  void ReportFinished() {
    int left = 0;
    while (const CURLMsg* message = curl->multiInfoRead(multi, &left)) {
      // Copied out now, because the message does not survive the removal of its handle in End.
      const CURLcode result = message->data.result;
      const auto finished = std::ranges::find(active, message->easy_handle,
                                              [](const Exchange& exchange) { return exchange.transfer->Handle(); });
      End(finished, result);
    }
  }

  // With a grace of 300 ms, an exchange abandoned 100 ms after it began is kept until a pass at
  // 300 ms or later; one abandoned after 2 seconds goes at the next pass. When closing, the same
  // holds for exchanges that still have a sender.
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
    // The handle must leave the multi handle before erasing the exchange destroys the transfer,
    // which cleans the handle up.
    curl->multiRemove(multi, exchange->transfer->Handle());
    active.erase(exchange);
  }

  const std::string trustedCertificates;
  const bool plainHttp;
  const std::string libraryFile;
  // Shared with the calls, whose polls use it whether or not the worker still exists.
  const std::shared_ptr<Notices> notices;
  /// Set once by the worker's thread, before `multi`.
  std::optional<CurlLibrary> curl;
  // Guards `multi`, `unavailable` and `incoming`. The worker's thread reads `multi` without it,
  // being the only one that writes it.
  std::mutex mutex;
  CURLM* multi = nullptr;
  bool unavailable = false;
  std::list<Exchange> incoming;
  /// Touched by the worker's thread alone.
  std::list<Exchange> active;
  std::atomic<bool> closing = false;
  std::thread thread;
};

CurlHttp::CurlHttp(const Log& log, std::string certificatesFile, PlainHttp plain, std::string libraryFile)
    : worker(std::make_unique<Worker>(log, std::move(certificatesFile), plain == PlainHttp::Allowed,
                                      std::move(libraryFile))) {}

// Defined here because deleting the worker needs its complete type.
CurlHttp::~CurlHttp() = default;

void CurlHttp::Begin() {
  worker->Start();
}

std::unique_ptr<HttpCall> CurlHttp::Open(HttpRequest request) {
  return worker->Add(std::move(request));
}

}  // namespace Vusk
