/*
 * Converts between calendar dates, day numbers counted from 1970-01-01, and Unix milliseconds. Day
 * numbers and instants are clamped to the years 1 to 9999 before the calendar conversion, so
 * extreme input gives the nearest supported value. Game time is UTC time shifted by a fixed
 * offset, with no time zone database involved.
 */
#include "base/date.hpp"

#include <algorithm>
#include <array>
#include <chrono>

#include <fmt/format.h>

#include "base/text.hpp"

namespace Vusk {
namespace {

constexpr std::int64_t FirstDayNumber = -719162;  // 0001-01-01
constexpr std::int64_t LastDayNumber = 2932896;   // 9999-12-31

std::chrono::year_month_day Calendar(const Date& date) {
  return std::chrono::year(date.year) / date.month / date.day;
}

std::int64_t ClampInstant(std::int64_t unixMillis) {
  // The upper bound is the last millisecond of the last day, not its midnight.
  return std::clamp(unixMillis, FirstDayNumber * MillisPerDay, (LastDayNumber + 1) * MillisPerDay - 1);
}

bool HasIsoShape(std::string_view text) {
  // The comparison includes the length, so only ten characters can match; a sign or a space in
  // place of a digit fails.
  return std::ranges::equal(text, std::string_view("0000-00-00"), [](char actual, char expected) {
    return expected == '-' ? actual == '-' : actual >= '0' && actual <= '9';
  });
}

}  // namespace

std::optional<Date> Date::Parse(std::string_view text) {
  if (!HasIsoShape(text)) {
    return std::nullopt;
  }
  const auto number = [&](std::size_t start, std::size_t digits) {
    // Dereferencing without a check relies on HasIsoShape having found digits at these positions.
    return static_cast<int>(*ParseInteger(text.substr(start, digits)));
  };
  const Date date{number(0, 4), number(5, 2), number(8, 2)};
  // The calendar check refuses days such as 2023-02-29. Year 0 needs its own test because chrono
  // accepts it.
  return date.year >= 1 && Calendar(date).ok() ? std::optional(date) : std::nullopt;
}

Date Date::FromDayNumber(std::int64_t daysSince1970) {
  const std::chrono::days days(std::clamp(daysSince1970, FirstDayNumber, LastDayNumber));
  const std::chrono::year_month_day date{std::chrono::sys_days(days)};
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

std::int64_t Date::DayNumber() const {
  return std::chrono::sys_days(Calendar(*this)).time_since_epoch().count();
}

Date Date::Monday() const {
  // Weekday subtraction wraps to 0 to 6 days, so Sunday goes back six. 1970-01-01, a Thursday,
  // goes back three, to 1969-12-29.
  return AddDays(-(std::chrono::weekday(Calendar(*this)) - std::chrono::Monday).count());
}

std::string Date::Iso() const {
  return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

DateTime UtcTime(std::int64_t unixMillis) {
  const std::chrono::milliseconds instant(ClampInstant(unixMillis));
  // Floor, unlike truncation, keeps the time of day non-negative before 1970: -1 ms is day -1 at
  // 23:59:59.999.
  const auto days = std::chrono::floor<std::chrono::days>(instant);
  const std::chrono::hh_mm_ss time(instant - days);
  return {Date::FromDayNumber(days.count()), static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()),
          static_cast<int>(time.subseconds().count())};
}

DateTime GameTime(std::int64_t unixMillis) {
  // Clamping first keeps the addition from overflowing; UtcTime then clamps the shifted instant
  // again. 21:30 UTC becomes 00:30 on the next day.
  return UtcTime(ClampInstant(unixMillis) + GameZoneOffset);
}

std::string IsoTimestamp(std::int64_t unixMillis) {
  const DateTime time = UtcTime(unixMillis);
  return fmt::format("{}T{:02}:{:02}:{:02}.{:03}Z", time.date.Iso(), time.hour, time.minute, time.second,
                     time.millisecond);
}

std::string_view RussianMonthGenitive(int month) {
  constexpr std::array<std::string_view, 12> Names = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                                      "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
  // A month outside 1 to 12 makes at() throw std::out_of_range; 0 wraps to a huge index.
  return Names.at(month - 1);
}

std::string_view RussianMonthShort(int month) {
  constexpr std::array<std::string_view, 12> Names = {"янв.", "февр.", "мар.",  "апр.", "мая",   "июн.",
                                                      "июл.", "авг.",  "сент.", "окт.", "нояб.", "дек."};
  return Names.at(month - 1);
}

}  // namespace Vusk
