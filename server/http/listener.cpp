#include "server/http/listener.hpp"

#include <array>
#include <csignal>
#include <optional>
#include <stdexcept>
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <fmt/format.h>
#include <sys/resource.h>

#include "server/game_server.hpp"
#include "server/http/refusal.hpp"

namespace Vusk::Server {
namespace {

namespace Asio = boost::asio;
namespace Beast = boost::beast;
namespace Http = boost::beast::http;
using Tcp = Asio::ip::tcp;

constexpr std::size_t SlowStepThreads = 2;
constexpr std::chrono::milliseconds AdvanceInterval{250};
constexpr std::chrono::milliseconds PauseAfterFailedAccept{100};
constexpr unsigned HttpVersion = 11;
constexpr std::chrono::milliseconds LingerTime{2000};
constexpr std::size_t LingerChunkBytes = 4096;
constexpr std::size_t MaxLingerBytes = 1 << 20;

Asio::awaitable<void> Sleep(std::chrono::milliseconds duration) {
  Asio::steady_timer timer(co_await Asio::this_coro::executor, duration);
  co_await timer.async_wait(Asio::use_awaitable);
}

Asio::awaitable<void> Perform(std::function<void()> work) {
  work();
  co_return;
}

Tcp::acceptor Listen(Asio::io_context& io, const ListenerOptions& options) {
  try {
    return {io, Tcp::endpoint(Asio::ip::make_address(options.address), options.port)};
  } catch (const Beast::system_error& failure) {
    throw std::runtime_error(
        fmt::format("cannot listen on {} port {}: {}", options.address, options.port, failure.code().message()));
  }
}

Request ToRequest(Http::request<Http::string_body> message, const std::string& client) {
  return {.method = std::string(message.method_string()),
          .target = std::string(message.target()),
          .authorization = std::string(message[Http::field::authorization]),
          .body = std::move(message.body()),
          .client = client};
}

std::string ClientOf(const Beast::tcp_stream& stream) {
  Beast::error_code error;
  const Tcp::endpoint peer = stream.socket().remote_endpoint(error);
  return error ? std::string() : peer.address().to_string();
}

/// The reply to a request that could not be read, or nothing when the connection itself failed or was closed.
std::optional<Reply> RefusalOfUnreadable(const Beast::error_code& error) {
  if (error == Http::error::body_limit) {
    return RequestTooLarge().AsReply();
  }
  if (error == Http::error::header_limit) {
    return Refusal(Status::HeadersTooLarge, "headers_too_large", "Заголовки запроса слишком велики.").AsReply();
  }
  // The parser's own errors say that what came was not a request that it could frame: a Content-Length of -5, of
  // "abc" or two that differ, a request line that is not HTTP. A peer that closed or went quiet gets no reply.
  const bool framing = error.category() == Http::make_error_code(Http::error::bad_method).category() &&
                       error != Http::error::end_of_stream && error != Http::error::partial_message;
  return framing ? std::optional(InvalidRequest().AsReply()) : std::nullopt;
}

Http::response<Http::string_body> ToResponse(Reply reply, bool keepAlive) {
  Http::response<Http::string_body> response(static_cast<Http::status>(reply.status), HttpVersion);
  response.set(Http::field::content_type, "application/json; charset=utf-8");
  response.set(Http::field::cache_control, "no-store");
  response.keep_alive(keepAlive);
  response.body() = std::move(reply.body);
  response.prepare_payload();
  return response;
}

}  // namespace

struct Listener::Loop {
  Loop(GameServer& gameServer, const ListenerOptions& options)
      : server(gameServer), patience(options.patience), acceptor(Listen(io, options)) {}

  Asio::awaitable<void> Accept() {
    for (;;) {
      Beast::error_code error;
      Tcp::socket socket = co_await acceptor.async_accept(Asio::redirect_error(Asio::use_awaitable, error));
      if (error) {
        co_await Sleep(PauseAfterFailedAccept);  // Out of descriptors, most likely: let some connections end.
      } else {
        Asio::co_spawn(io, Serve(Beast::tcp_stream(std::move(socket))), Asio::detached);
      }
    }
  }

  /// Any failure of the socket throws, which closes it.
  Asio::awaitable<void> Serve(Beast::tcp_stream stream) {
    stream.socket().set_option(Tcp::no_delay(true));
    const std::string client = ClientOf(stream);
    Beast::flat_buffer buffer;
    bool refused = false;
    for (bool keepAlive = true; keepAlive;) {
      Http::request_parser<Http::string_body> parser;
      parser.header_limit(GameServer::MaxHeaderBytes);
      parser.body_limit(GameServer::MaxBodyBytes);
      Beast::error_code error;
      stream.expires_after(patience);
      co_await Http::async_read_header(stream, buffer, parser, Asio::redirect_error(Asio::use_awaitable, error));
      std::optional<Reply> refusal;
      if (!error && parser.get().count(Http::field::content_length) > 1) {
        // Even twice the same length: a proxy in front could have framed the request otherwise.
        refusal = InvalidRequest().AsReply();
      } else if (!error) {
        co_await Http::async_read(stream, buffer, parser, Asio::redirect_error(Asio::use_awaitable, error));
      }
      if (error) {
        refusal = RefusalOfUnreadable(error);
        if (!refusal) {
          co_return;
        }
      }
      refused = refusal.has_value();

      keepAlive = !refused && parser.keep_alive();
      Reply reply = refusal ? std::move(*refusal) : co_await Answer(ToRequest(parser.release(), client));
      const auto response = ToResponse(std::move(reply), keepAlive);
      stream.expires_after(patience);
      co_await Http::async_write(stream, response, Asio::use_awaitable);
    }
    if (refused) {
      co_await Linger(stream);
    }
  }

  /// Closing with unread bytes waiting would reset the connection, and the peer could lose the reply before it read
  /// it; so the rest of what it sends is read and dropped, for a moment, once the reply is out.
  Asio::awaitable<void> Linger(Beast::tcp_stream& stream) {
    Beast::error_code error;
    stream.socket().shutdown(Tcp::socket::shutdown_send, error);
    std::array<char, LingerChunkBytes> chunk{};
    stream.expires_after(LingerTime);
    for (std::size_t dropped = 0; !error && dropped < MaxLingerBytes;) {
      dropped += co_await stream.async_read_some(Asio::buffer(chunk), Asio::redirect_error(Asio::use_awaitable, error));
    }
  }

  Asio::awaitable<Reply> Answer(Request request) {
    Outcome outcome = server.Start(request);
    if (auto* step = std::get_if<SlowStep>(&outcome)) {
      co_await Asio::co_spawn(workers, Perform(std::move(step->work)), Asio::use_awaitable);
      co_return step->finish();
    }
    co_return std::get<Reply>(std::move(outcome));
  }

  Asio::awaitable<void> KeepAdvancing() {
    for (;;) {
      server.Advance();
      co_await Sleep(AdvanceInterval);
    }
  }

  GameServer& server;
  std::chrono::milliseconds patience;
  Asio::io_context io{1};
  Tcp::acceptor acceptor;
  Asio::signal_set signals{io};
  // Last, so that its threads have ended before the loop that they report to is destroyed.
  Asio::thread_pool workers{SlowStepThreads};
};

void RaiseDescriptorLimit() {
  if (rlimit limit{}; getrlimit(RLIMIT_NOFILE, &limit) == 0) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

Listener::Listener(GameServer& server, const ListenerOptions& options)
    : loop(std::make_unique<Loop>(server, options)) {}

Listener::~Listener() = default;

std::uint16_t Listener::Port() const {
  return loop->acceptor.local_endpoint().port();
}

std::string Listener::Origin() const {
  const auto address = loop->acceptor.local_endpoint().address();
  return fmt::format("http://{}:{}", address.is_v6() ? "[" + address.to_string() + "]" : address.to_string(), Port());
}

void Listener::StopOnSignals() {
  loop->signals.add(SIGTERM);
  loop->signals.add(SIGINT);
  loop->signals.async_wait([this](const Beast::error_code&, int) { Stop(); });
}

void Listener::Run() {
  Asio::co_spawn(loop->io, loop->Accept(), Asio::detached);
  Asio::co_spawn(loop->io, loop->KeepAdvancing(), Asio::detached);
  loop->io.run();
}

void Listener::Stop() {
  loop->io.stop();
}

}  // namespace Vusk::Server
