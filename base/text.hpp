// UTF-8 text, independent of the process's locale. An invalid byte counts as one U+FFFD.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vusk {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
bool IsValidUtf8(std::string_view text);

/// The length in UTF-16 units, in which limits are counted unless they say otherwise.
std::size_t Utf16Length(std::string_view text);
std::size_t CodePointCount(std::string_view text);

/// The longest start of the text within the limit; never cuts inside a character.
std::string TruncateUtf16(std::string_view text, std::size_t maxUnits);
std::string TruncateCodePoints(std::string_view text, std::size_t maxCodePoints);

bool IsWhiteSpace(char32_t codePoint);
bool IsControl(char32_t codePoint);
/// The marks and embeddings that turn the text around them: U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069.
bool IsBidiControl(char32_t codePoint);
/// The text with those taken out, and every other byte as it was.
std::string WithoutBidiControls(std::string_view text);
bool IsLetterOrDigit(char32_t codePoint);
/// Whether the text is empty or all Unicode white space.
bool IsBlank(std::string_view text);
/// Whether the text is exactly `count` hexadecimal digits of either case.
bool IsHexDigits(std::string_view text, std::size_t count);

/// Without the Unicode white space at both ends.
std::string Trim(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// Nothing unless the whole text is a decimal number, with an optional minus sign, that fits.
std::optional<std::int64_t> ParseInteger(std::string_view text);
/// The number with its thousands set apart by a no-break space.
std::string GroupDigits(std::int64_t number);

}  // namespace Vusk
