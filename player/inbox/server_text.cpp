/*
 * Words the server's instants in game time, marked МСК, once they are known to fall within the
 * years 1 to 9999. An instant outside that range gets a fixed text or none.
 */
#include "player/inbox/server_text.hpp"

#include <fmt/format.h>

#include "base/date.hpp"
#include "base/text.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {
namespace {

bool InCalendar(std::int64_t unixMillis) {
  // The upper bound is the start of 31 December 9999 plus one day and is itself excluded, so that
  // last day counts in full.
  return unixMillis >= Date{1, 1, 1}.GameDayStart() && unixMillis < Date{9999, 12, 31}.GameDayStart() + MillisPerDay;
}

}  // namespace

std::string PlainNotificationText(std::string_view text) {
  return NeutralServerText(text);
}

std::string NotificationTime(std::int64_t unixMillis) {
  if (!InCalendar(unixMillis)) {
    return "";
  }
  const DateTime time = GameTime(unixMillis);
  return fmt::format("{} {} · {:02}:{:02} МСК", time.date.day, RussianMonthShort(time.date.month), time.hour,
                     time.minute);
}

std::string HistoryTime(std::int64_t unixMillis) {
  if (!InCalendar(unixMillis)) {
    return "Дата недоступна";
  }
  const DateTime time = GameTime(unixMillis);
  return fmt::format("{:02}.{:02}.{:04} {:02}:{:02} МСК", time.date.day, time.date.month, time.date.year, time.hour,
                     time.minute);
}

}  // namespace Vusk::UI
