// The server's time: one instant for a whole request, and never earlier than any given out before, even after a
// restart or when the machine's clock is set back.
#pragma once

#include <cstdint>

#include "base/clock.hpp"
#include "base/date.hpp"

namespace Vusk::Server {

class Database;

class ServerTime {
 public:
  ServerTime(Database& storage, const Clock& machineClock);
  ServerTime(const ServerTime&) = delete;
  ServerTime& operator=(const ServerTime&) = delete;
  ~ServerTime();

  /// Unix milliseconds.
  [[nodiscard]] std::int64_t Now() const { return now; }
  /// The game day.
  [[nodiscard]] Date Today() const { return GameTime(now).date; }

  /// Reads the clock. Call it outside a transaction, since what it stores must not be rolled back.
  void Tick();

 private:
  Database& database;
  const Clock& clock;
  /// The stored bound on every instant given out. It runs ahead so that it seldom has to be written.
  std::int64_t horizon = 0;
  /// The latest instant known to have passed, and when that was; time flows on from it while the wall clock is behind.
  std::int64_t anchorMillis = 0;
  double anchorSeconds = 0;
  std::int64_t now = 0;
};

}  // namespace Vusk::Server
