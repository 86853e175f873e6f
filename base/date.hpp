// Calendar dates and times of day, independent of the process's time zone and locale.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vusk {

inline constexpr std::int64_t MillisPerSecond = 1000;
inline constexpr std::int64_t MillisPerMinute = 60 * MillisPerSecond;
inline constexpr std::int64_t MillisPerHour = 60 * MillisPerMinute;
inline constexpr std::int64_t MillisPerDay = 24 * MillisPerHour;
/// The game's day turns at midnight in UTC+3.
inline constexpr std::int64_t GameZoneOffset = 3 * MillisPerHour;

/// A day of the Gregorian calendar in the years 1 to 9999.
struct Date {
  int year = 1970;
  int month = 1;
  int day = 1;

  /// Nothing unless the text is exactly a real date in the form "yyyy-MM-dd".
  static std::optional<Date> Parse(std::string_view text);
  /// Days outside the supported years are clamped to them.
  static Date FromDayNumber(std::int64_t daysSince1970);

  [[nodiscard]] std::int64_t DayNumber() const;
  [[nodiscard]] Date AddDays(std::int64_t days) const { return FromDayNumber(DayNumber() + days); }
  /// The Monday of this date's week.
  [[nodiscard]] Date Monday() const;
  /// "yyyy-MM-dd".
  [[nodiscard]] std::string Iso() const;
  /// The Unix milliseconds at which this game day begins.
  [[nodiscard]] std::int64_t GameDayStart() const { return DayNumber() * MillisPerDay - GameZoneOffset; }

  auto operator<=>(const Date&) const = default;
};

struct DateTime {
  Date date;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

/// Instants outside the supported years are clamped to them.
DateTime UtcTime(std::int64_t unixMillis);
/// The same instant on the game's clock, UTC+3.
DateTime GameTime(std::int64_t unixMillis);

/// "yyyy-MM-ddTHH:mm:ss.fffZ".
std::string IsoTimestamp(std::int64_t unixMillis);
/// The month (1 to 12) as it stands after a day: "января".
std::string_view RussianMonthGenitive(int month);
/// The month (1 to 12) abbreviated as it stands after a day: "янв.".
std::string_view RussianMonthShort(int month);

}  // namespace Vusk
