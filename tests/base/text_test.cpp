/*
 * Checks the text, digest and date helpers against fixed values, with the weight on their limits:
 * characters of more than one unit, numbers just out of range, malformed Base64 and days that do
 * not exist. Parsers report bad input by returning an empty result.
 */
#include "base/text.hpp"

#include <limits>

#include <gtest/gtest.h>

#include "base/date.hpp"
#include "base/digest.hpp"

namespace Vusk {
namespace {

TEST(Text, CountsUtf16UnitsAndNeverCutsACharacter) {
  EXPECT_EQ(Utf16Length("ёж😀"), 4u);
  // The emoji takes two UTF-16 units, so a limit of 3 would split it; the whole character goes and
  // 2 units remain.
  EXPECT_EQ(TruncateUtf16("ёж😀", 3), "ёж");
  EXPECT_EQ(TruncateUtf16("ёж😀", 4), "ёж😀");
  EXPECT_EQ(TruncateCodePoints("😀😀😀", 2), "😀😀");
}

TEST(Text, TrimsAndChangesCaseBeyondAscii) {
  // The no-break space and the em space are trimmed like ASCII ones, while the two spaces inside
  // stay.
  EXPECT_EQ(Trim("\u00a0\t Ёжик  в\u2003\n"), "Ёжик  в");
  EXPECT_EQ(ToUpper("ёжик-x"), "ЁЖИК-X");
  EXPECT_EQ(ToLower("ЁЖИК"), "ёжик");
}

TEST(Text, ParsesAndGroupsNumbers) {
  EXPECT_EQ(ParseInteger("-42"), -42);
  // No blanks, trailing letters or plus sign are accepted, and the last number is one above the
  // 64-bit maximum.
  for (const char* text : {"", " 1", "1x", "+1", "9223372036854775808"}) {
    EXPECT_FALSE(ParseInteger(text)) << text;
  }
  // The sign is no digit: counting it would put a separator between "-" and "999".
  EXPECT_EQ(GroupDigits(-999), "-999");
  EXPECT_EQ(GroupDigits(1234567), "1\u00a0234\u00a0567");
}

TEST(Digest, MatchesKnownValuesAndRefusesBrokenBase64) {
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  for (const auto& [bytes, digest] :
       {std::pair{"", "cbf29ce484222325"}, {"a", "af63dc4c8601ec8c"}, {"foobar", "85944171f73967e8"}}) {
    EXPECT_EQ(Fnv1a64Hex(bytes), digest) << bytes;
  }
  // Lengths 0 to 3 cover no padding, two signs and one sign.
  for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
  // Missing, misplaced or lone padding, a character outside the alphabet and blanks are all
  // refused.
  for (const char* text : {"Zg", "Z=g=", "====", "Zm9*", "    "}) {
    EXPECT_FALSE(FromBase64(text)) << text;
  }
}

TEST(Date, AcceptsOnlyRealIsoDates) {
  EXPECT_EQ(Date::Parse("2024-02-29")->AddDays(1).Iso(), "2024-03-01");
  // 4 January 2026 is a Sunday, so its Monday lies six days back, in the previous year.
  EXPECT_EQ(Date::Parse("2026-01-04")->Monday().Iso(), "2025-12-29");
  for (const char* text : {"2026-02-29", "2026-1-01", "0000-01-01", "2026-13-01", "2026-01-01 ", "2026--1-01"}) {
    EXPECT_FALSE(Date::Parse(text)) << text;
  }
}

TEST(Date, GameDayTurnsThreeHoursBeforeUtcAndAnyInstantHasOne) {
  const std::int64_t midnight = Date{2026, 3, 12}.GameDayStart();
  EXPECT_EQ(IsoTimestamp(midnight), "2026-03-11T21:00:00.000Z");
  // One step before the start still belongs to the day before, so the boundary itself is the first
  // instant of the new day.
  EXPECT_EQ(GameTime(midnight - 1).date.Iso(), "2026-03-11");
  EXPECT_EQ(GameTime(midnight).date.Iso(), "2026-03-12");
  // The extremes are held to the first and last four-digit years; adding three hours to the
  // maximum would overflow.
  EXPECT_EQ(GameTime(std::numeric_limits<std::int64_t>::max()).date.Iso(), "9999-12-31");
  EXPECT_EQ(GameTime(std::numeric_limits<std::int64_t>::min()).date.Iso(), "0001-01-01");
}

}  // namespace
}  // namespace Vusk
