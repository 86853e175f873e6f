/*
 * Advances time by the monotonic clock from an anchor, and moves the anchor forward whenever the
 * wall clock is ahead. A bound above the current instant is kept in the database, and a restart
 * resumes from it.
 */
#include "server/server_time.hpp"

#include <exception>

#include "server/storage/database.hpp"

namespace Vusk::Server {
namespace {

constexpr std::int64_t HorizonLead = MillisPerSecond;

}  // namespace

ServerTime::ServerTime(Database& storage, const Clock& machineClock) : database(storage), clock(machineClock) {
  database.Migrate("time", {"CREATE TABLE clock (horizon INTEGER NOT NULL) STRICT; INSERT INTO clock VALUES (0)"});
  horizon = database.Value<std::int64_t>("SELECT horizon FROM clock").value();
  anchorMillis = horizon;
  anchorSeconds = clock.MonotonicSeconds();
  Tick();
}

ServerTime::~ServerTime() {
  try {
    database.Run("UPDATE clock SET horizon = ? WHERE horizon = ?", now, horizon);
  } catch (const std::exception&) {
    return;  // As after a crash, the next start resumes from the horizon instead of the exact instant.
  }
}

void ServerTime::Tick() {
  const std::int64_t wall = clock.UtcMillis();
  const double seconds = clock.MonotonicSeconds();
  // With the anchor at 10,000 ms and 2.5 s gone by, this gives 12,500; a wall clock at 12,000 is
  // ignored.
  std::int64_t next = anchorMillis + static_cast<std::int64_t>((seconds - anchorSeconds) * MillisPerSecond);
  if (wall > next) {
    next = anchorMillis = wall;
    anchorSeconds = seconds;
  }
  // The bound is stored before the instant is given out, so a failed write leaves now unchanged.
  if (next > horizon) {
    database.Run("UPDATE clock SET horizon = max(horizon, ?)", next + HorizonLead);
    horizon = next + HorizonLead;
  }
  now = next;
}

}  // namespace Vusk::Server
