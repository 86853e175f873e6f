/*
 * Handles UTF-8 text by code point, with utf8proc supplying decoding, categories and case. Most
 * functions rest on `FirstCharacter`, which takes one character off the front and always advances,
 * even over invalid bytes. Functions that decode and encode again, such as `Trim` and `ToUpper`,
 * therefore turn invalid bytes into U+FFFD, while those that cut or copy the original bytes leave
 * them as they are.
 */
#include "base/text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <numeric>

#include <fmt/format.h>
#include <utf8proc.h>

namespace Vusk {
namespace {

constexpr char32_t ReplacementCharacter = 0xfffd;

// `valid` tells a decoding failure from a U+FFFD that really stands in the text.
struct Character {
  char32_t codePoint;
  std::size_t bytes;
  bool valid;
};

Character FirstCharacter(std::string_view text) {
  utf8proc_int32_t codePoint = 0;
  const auto bytes =
      utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &codePoint);
  // Zero means empty input and a negative result an invalid sequence. Consuming one byte keeps the
  // callers' loops moving.
  if (bytes <= 0) {
    return {ReplacementCharacter, 1, false};
  }
  return {static_cast<char32_t>(codePoint), static_cast<std::size_t>(bytes), true};
}

std::size_t Utf16Units(char32_t codePoint) {
  // UTF-16 stores code points above U+FFFF as a surrogate pair.
  return codePoint > 0xffff ? 2 : 1;
}

// Cuts only between characters. With a limit of 2 UTF-16 units, "a" followed by U+1F600 gives "a":
// one unit is left and the next character costs two.
std::string Truncate(std::string_view text, std::size_t limit, std::size_t (*cost)(char32_t)) {
  std::size_t end = 0;
  while (end < text.size()) {
    const Character next = FirstCharacter(text.substr(end));
    // Tested before the subtraction, as the unsigned limit would wrap below zero.
    if (cost(next.codePoint) > limit) {
      break;
    }
    limit -= cost(next.codePoint);
    end += next.bytes;
  }
  return std::string(text.substr(0, end));
}

// Maps one code point to one, so the number of code points never changes, though the number of
// bytes may.
std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
  std::u32string codePoints = DecodeUtf8(text);
  std::ranges::transform(codePoints, codePoints.begin(), map);
  return EncodeUtf8(codePoints);
}

utf8proc_category_t CategoryOf(char32_t codePoint) {
  return utf8proc_category(static_cast<utf8proc_int32_t>(codePoint));
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) {
    const Character next = FirstCharacter(text);
    codePoints += next.codePoint;
    text.remove_prefix(next.bytes);
  }
  return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) {
    const auto value = static_cast<utf8proc_int32_t>(codePoint);
    std::array<utf8proc_uint8_t, 4> bytes{};
    const auto count =
        utf8proc_encode_char(utf8proc_codepoint_valid(value) ? value : ReplacementCharacter, bytes.data());
    text.append(bytes.begin(), bytes.begin() + count);
  }
  return text;
}

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    const Character next = FirstCharacter(text);
    if (!next.valid) {
      return false;
    }
    text.remove_prefix(next.bytes);
  }
  return true;
}

std::size_t Utf16Length(std::string_view text) {
  const std::u32string codePoints = DecodeUtf8(text);
  return std::transform_reduce(codePoints.begin(), codePoints.end(), std::size_t{0}, std::plus(), Utf16Units);
}

// Each invalid byte that is skipped counts as one code point.
std::size_t CodePointCount(std::string_view text) {
  return DecodeUtf8(text).size();
}

std::string TruncateUtf16(std::string_view text, std::size_t maxUnits) {
  return Truncate(text, maxUnits, Utf16Units);
}

std::string TruncateCodePoints(std::string_view text, std::size_t maxCodePoints) {
  return Truncate(text, maxCodePoints, [](char32_t) { return std::size_t{1}; });
}

bool IsWhiteSpace(char32_t codePoint) {
  constexpr char32_t NextLine = 0x85;
  const utf8proc_category_t category = CategoryOf(codePoint);
  // Tab to carriage return and U+0085 are control characters in Unicode, so the separator
  // categories alone would miss them.
  return (codePoint >= '\t' && codePoint <= '\r') || codePoint == NextLine || category == UTF8PROC_CATEGORY_ZS ||
         category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

bool IsControl(char32_t codePoint) {
  return CategoryOf(codePoint) == UTF8PROC_CATEGORY_CC;
}

bool IsBidiControl(char32_t codePoint) {
  constexpr char32_t ArabicLetterMark = 0x061C;
  return codePoint == ArabicLetterMark || codePoint == 0x200E || codePoint == 0x200F ||
         (codePoint >= 0x202A && codePoint <= 0x202E) || (codePoint >= 0x2066 && codePoint <= 0x2069);
}

// Decodes only where a lead byte could begin such a control, and copies all other bytes one at a
// time. Invalid UTF-8 thus passes through unchanged.
std::string WithoutBidiControls(std::string_view text) {
  constexpr unsigned char TwoByteLead = 0xD8;    // U+061C
  constexpr unsigned char ThreeByteLead = 0xE2;  // U+2000 to U+2FFF
  std::string kept;
  kept.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead == TwoByteLead ? 2 : lead == ThreeByteLead ? 3 : 0;
    const std::u32string codePoint = length > 0 && i + length <= text.size() ? DecodeUtf8(text.substr(i, length)) : U"";
    // A broken sequence decodes to several replacement characters, fails the size test and is
    // copied.
    if (codePoint.size() == 1 && IsBidiControl(codePoint[0])) {
      i += length;
    } else {
      kept += text[i++];
    }
  }
  return kept;
}

bool IsLetterOrDigit(char32_t codePoint) {
  const utf8proc_category_t category = CategoryOf(codePoint);
  // Relies on utf8proc numbering its five letter categories consecutively, from LU to LO.
  // Combining marks are not included.
  return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) || category == UTF8PROC_CATEGORY_ND;
}

// Empty text counts as blank.
bool IsBlank(std::string_view text) {
  return std::ranges::all_of(DecodeUtf8(text), IsWhiteSpace);
}

bool IsHexDigits(std::string_view text, std::size_t count) {
  return text.size() == count && text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

std::string Trim(std::string_view text) {
  const std::u32string codePoints = DecodeUtf8(text);
  // A view into `codePoints`, which must outlive it.
  std::u32string_view rest = codePoints;
  while (!rest.empty() && IsWhiteSpace(rest.front())) {
    rest.remove_prefix(1);
  }
  while (!rest.empty() && IsWhiteSpace(rest.back())) {
    rest.remove_suffix(1);
  }
  return EncodeUtf8(rest);
}

std::string ToUpper(std::string_view text) {
  return MapCharacters(text, utf8proc_toupper);
}

std::string ToLower(std::string_view text) {
  return MapCharacters(text, utf8proc_tolower);
}

// Goes left to right and never searches replaced text again: in "aaa", replacing "aa" with "b"
// gives "ba". An empty `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (auto found = text.find(from); !from.empty() && found != std::string_view::npos; found = text.find(from)) {
    result.append(text.substr(0, found)).append(to);
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}

// Gives one piece more than there are separators: "a,,b" gives "a", "" and "b", and empty text
// gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (auto found = text.find(separator); found != std::string_view::npos; found = text.find(separator)) {
    pieces.emplace_back(text.substr(0, found));
    text.remove_prefix(found + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be used up. A leading plus sign, spaces, empty text and overflow all give
  // nothing.
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

std::string GroupDigits(std::int64_t number) {
  std::string text = std::to_string(number);
  const int firstDigit = number < 0 ? 1 : 0;
  // Works from the right, so that insertions do not shift the positions still to come. For
  // -1234567 the gaps are at 5 and 2, giving -1 234 567. For -123 the gap would be at 1, right
  // after the sign, and is left out.
  for (auto gap = std::ssize(text) - 3; gap > firstDigit; gap -= 3) {
    // A no-break space keeps the number on one line.
    text.insert(gap, "\u00a0");
  }
  return text;
}

}  // namespace Vusk
