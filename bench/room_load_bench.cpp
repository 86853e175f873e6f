// 500 players in rooms at once, over real sockets on loopback and at the game's own pace, for a fixed time.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <fmt/format.h>

#include "account/wire/matchmaking.hpp"
#include "account/wire/room_requests.hpp"
#include "account/wire/room_rules.hpp"
#include "base/lists.hpp"
#include "base/scope_exit.hpp"
#include "core/progress/guest_replay.hpp"
#include "server/http/listener.hpp"
#include "tests/server_rig/server_rig.hpp"
#include "tests/server_rig/taps.hpp"

namespace Vusk {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace RoomStatus = Networking::RoomStatus;
using asio::awaitable;
using asio::use_awaitable;
using Networking::RoomSnapshot;
using std::chrono::milliseconds;
using SteadyClock = std::chrono::steady_clock;

constexpr int Players = 500;
constexpr int CoinsEach = 1000;
/// Long enough for the quicker pairs to finish a race, be settled and queue again.
constexpr milliseconds RunTime{45'000};
// The players' starts are spread over this time: 500 of them come 10 ms apart, the last at 4,990
// ms. The end is common to all, so the last has about 40 s to play.
constexpr milliseconds ArrivalTime{5'000};
/// A player who is still waiting for a reply this long after the end has failed.
constexpr milliseconds Patience{10'000};

constexpr milliseconds QueuePoll{2'000};
constexpr milliseconds RoomPoll{1'000};
constexpr milliseconds IntermissionPoll{400};
/// Around the pace of the strongest practice bot.
constexpr int QuickestTapMs = 500;
constexpr int SlowestTapMs = 1'000;

// One tally is shared by reference among the players, without a lock, because a single thread runs
// the loop that resumes their coroutines.
struct Tally {
  std::vector<double> replyMs;
  int moves = 0;
  int games = 0;
  int playersDone = 0;
  std::string firstFailure;

  /// Sorts the replies.
  double Percentile(double share) {
    std::ranges::sort(replyMs);
    // The position is rounded down: of 1,000 replies, a share of 0.99 gives 989.01 and so index
    // 989. There must be at least one reply, as the size less one wraps around at zero.
    return replyMs.at(static_cast<std::size_t>(share * static_cast<double>(replyMs.size() - 1)));
  }
};

/// Queues for ranked games and plays them, one after another, until the time is up.
class Player {
 public:
  Player(asio::io_context& loop, std::string accountToken, int number, Tally& shared)
      : socket(loop), timer(loop), token(std::move(accountToken)), random(number + 1), tally(shared) {
    constexpr int PairsPerDuel = 4;
    // Neighbours get the same duel type, so each has a possible opponent. Players 0 and 1 play
    // classic, 2 to 7 race, 8 and 9 play classic again; of 500 players, 126 play classic.
    racer = number / 2 % PairsPerDuel != 0;
  }

  // An exception from any step ends the coroutine before playersDone is raised, which is how
  // RoomLoad learns that a player failed.
  awaitable<void> Run(asio::ip::tcp::endpoint server, milliseconds delay, SteadyClock::time_point until) {
    end = until;
    co_await Sleep(delay);
    co_await socket.async_connect(server, use_awaitable);
    co_await Exchange<Networking::OnlineSnapshot>("/api/online", token);
    while (!TimeIsUp()) {
      const Networking::MatchEnvelope match = co_await FindMatch();
      if (match.room) {
        co_await PlayMatch(*match.room, match.token);
      }
    }
    ++tally.playersDone;
  }

 private:
  awaitable<Networking::MatchEnvelope> FindMatch() {
    const Networking::QueueJoinCommand join{
        .requestId = random.NewId(),
        .duelType = racer ? Networking::DuelType::Race : Networking::DuelType::Classic,
        .ranked = true,
        .entryFee = racer ? Networking::RankedRaceEntryFee : 0};
    auto match = co_await Exchange<Networking::MatchEnvelope>("/api/matchmaking/join", token, ToJson(join));
    // If the time runs out first, the envelope goes back without a room, so the caller has to
    // check.
    while (!match.room && !TimeIsUp()) {
      co_await Sleep(QueuePoll);
      match = co_await Exchange<Networking::MatchEnvelope>("/api/matchmaking", token);
    }
    co_return match;
  }

  awaitable<void> PlayMatch(RoomSnapshot room, std::string roomToken) {
    const std::string path = "/api/rooms/" + room.code;
    while (!IsFinalSnapshot(room)) {
      if (TimeIsUp()) {
        co_return;
      }
      if (room.status == RoomStatus::Playing) {
        co_await Sleep(milliseconds(random.Between(QuickestTapMs, SlowestTapMs)));
        co_await Tap(path, roomToken, room);
      } else {
        co_await Sleep(room.status == RoomStatus::Intermission ? IntermissionPoll : RoomPoll);
      }
      room = co_await Exchange<RoomSnapshot>(path, roomToken);  // The game, too, polls straight after a move.
    }
    ++tally.games;
    co_await Exchange<Networking::RoomEnvelope>(path + "/leave", roomToken, "{}");
  }

  awaitable<void> Tap(std::string path, std::string roomToken, RoomSnapshot room) {
    const Networking::ActionBody tap{Core::ActionType::Move,
                                     Testing::WinningTaps(room.currentLevel.value(), room.board.value()).at(0),
                                     room.revision, room.levelIndex, random.NewId()};
    const Server::Reply reply = co_await Send(path + "/action", roomToken, ToJson(tap));
    if (!racer && Testing::ErrorOf(reply) == "room_not_playing") {
      co_return;  // The opponent won the duel while this player was thinking.
    }
    const auto after = Testing::Read<RoomSnapshot>(reply);
    // A tap sent at revision 7 must come back with its own id acknowledged and at revision 8.
    if (after.ackActionId != tap.actionId || after.revision != tap.revision + 1) {
      throw std::runtime_error("A move was not counted exactly once");
    }
    ++tally.moves;
  }

  template <Record T>
  awaitable<T> Exchange(std::string target, std::string bearer, std::string body = "") {
    co_return Testing::Read<T>(co_await Send(std::move(target), std::move(bearer), std::move(body)));
  }

  // The strings are taken by value so that the coroutine's frame owns them while it is suspended.
  // An empty body makes a GET, so a command without data, such as leave, passes "{}" to become a
  // POST.
  awaitable<Server::Reply> Send(std::string target, std::string bearer, std::string body) {
    constexpr unsigned Http11 = 11;
    http::request<http::string_body> request(body.empty() ? http::verb::get : http::verb::post, target, Http11, body);
    request.set(http::field::authorization, "Bearer " + bearer);
    request.prepare_payload();
    http::response<http::string_body> response;

    // The time runs until the whole reply is read and this coroutine resumed, so it includes any
    // wait for the loop's one thread.
    const auto sentAt = SteadyClock::now();
    co_await http::async_write(socket, request, use_awaitable);
    co_await http::async_read(socket, buffer, response, use_awaitable);
    tally.replyMs.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - sentAt).count());
    co_return Server::Reply{static_cast<Server::Status>(response.result_int()), std::move(response.body())};
  }

  awaitable<void> Sleep(milliseconds time) {
    timer.expires_after(time);
    co_await timer.async_wait(use_awaitable);
  }

  [[nodiscard]] bool TimeIsUp() const { return SteadyClock::now() >= end; }

  asio::ip::tcp::socket socket;
  asio::steady_timer timer;
  // Kept between exchanges because a read may take in more bytes than its own reply, and the next
  // read must start with them.
  boost::beast::flat_buffer buffer;
  std::string token;
  SeededRandom random;
  Tally& tally;
  bool racer = false;
  SteadyClock::time_point end;
};

Tally PlayAll(std::uint16_t port, const std::vector<std::string>& tokens) {
  Tally tally;
  // Runs as each coroutine ends, with a null pointer if it succeeded. Only the first failure's
  // text is kept.
  const auto noteFailure = [&tally](const std::exception_ptr& failure) {
    try {
      if (failure && tally.firstFailure.empty()) {
        std::rethrow_exception(failure);
      }
    } catch (const std::exception& error) {
      tally.firstFailure = error.what();
    }
  };
  asio::io_context loop;
  std::vector<Player> players;
  // Each coroutine works through a pointer to its player. Without the reserve, the growing vector
  // would move the players and leave the coroutines already made pointing at freed memory.
  players.reserve(tokens.size());
  const asio::ip::tcp::endpoint server(asio::ip::address_v4::loopback(), port);
  const auto end = SteadyClock::now() + RunTime;
  for (int number = 0; number < Count(tokens); ++number) {
    Player& player = players.emplace_back(loop, tokens[number], number, tally);
    asio::co_spawn(loop, player.Run(server, ArrivalTime * number / Count(tokens), end), noteFailure);
  }
  // Returns once the last coroutine has ended, or 10 s past the end. Players still waiting then
  // are missing from playersDone and leave no failure text.
  loop.run_until(end + Patience);
  return tally;
}

std::vector<std::string> RegisterPlayers(Testing::ServerRig& server) {
  std::vector<std::string> tokens;
  for (int number = 0; number < Players; ++number) {
    const Testing::TestPlayer player = server.Register(fmt::format("player_{}", number));
    server.Grant(player.username, CoinsEach);
    tokens.push_back(player.token);
  }
  return tokens;
}

Tally ServeWhilePlayed(Testing::ServerRig& server, const std::vector<std::string>& tokens) {
  // Both ends of the 500 connections are in this process, so they alone take 1,000 descriptors.
  Server::RaiseDescriptorLimit();
  Server::Listener listener(server.Instance(), {});
  const std::jthread serving([&] { listener.Run(); });
  // Declared after the thread so that it is destroyed first: the listener is told to stop, and
  // then the thread's destructor can join. In the other order the join would wait for a Run that
  // nothing had stopped.
  const ScopeExit stopping([&] { listener.Stop(); });
  return PlayAll(listener.Port(), tokens);
}

void RoomLoad(benchmark::State& state) {
  const SystemClock clock;
  Testing::ServerRig server{clock};
  const std::vector<std::string> tokens = RegisterPlayers(server);
  Tally tally;
  for ([[maybe_unused]] auto run : state) {
    tally = ServeWhilePlayed(server, tokens);
  }

  const Server::LedgerTotals coins = server.Coins();
  if (tally.playersDone != Players) {
    state.SkipWithError(fmt::format("{} players failed: {}", Players - tally.playersDone, tally.firstFailure).c_str());
  } else if (!server.log.errors.empty()) {
    // Escrow is added because a game cut off by the end of the run may still hold its entry fees.
    state.SkipWithError(server.log.errors.front().c_str());
  } else if (coins.withPlayers + coins.inEscrow != std::int64_t{Players} * CoinsEach) {
    state.SkipWithError("Coins were made or lost");
  } else {
    // Both players of a finished game count it, hence the halving, which rounds down: 301 gives
    // 150.
    state.counters = {{"replies", Count(tally.replyMs)},  {"moves", tally.moves},
                      {"games", tally.games / 2},         {"p50_ms", tally.Percentile(0.5)},
                      {"p99_ms", tally.Percentile(0.99)}, {"max_ms", tally.Percentile(1)}};
  }
}
// Real time is reported because the players mostly sleep and the server works on another thread,
// which the calling thread's processor time would not show.
BENCHMARK(RoomLoad)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Vusk
