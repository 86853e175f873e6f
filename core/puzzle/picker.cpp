/*
 * Turns seed text into a 32-bit state and steps that state to draw numbers. The constructor folds
 * the text in as UTF-16 units, and each draw then replaces the state, so a result depends on the
 * seed and on how many draws came before.
 */
#include "core/puzzle/picker.hpp"

#include "base/text.hpp"

namespace Vusk::Core {
namespace {

constexpr std::uint32_t FnvOffsetBasis = 2166136261;
constexpr std::uint32_t FnvPrime = 16777619;
/// Xorshift never leaves zero.
constexpr std::uint32_t ZeroSubstitute = 0x9E3779B9;

std::u16string Utf16Units(std::string_view text) {
  constexpr char32_t FirstSupplementary = 0x10000;
  constexpr char32_t HighSurrogate = 0xD800;
  constexpr char32_t LowSurrogate = 0xDC00;
  constexpr char32_t SurrogateRange = 0x400;
  std::u16string units;
  for (const char32_t codePoint : DecodeUtf8(text)) {
    if (codePoint < FirstSupplementary) {
      units += static_cast<char16_t>(codePoint);
    } else {
      // For U+1F600 the offset is 0xF600: the quotient 0x3D gives 0xD83D, and the remainder 0x200
      // gives 0xDE00.
      units += static_cast<char16_t>(HighSurrogate + (codePoint - FirstSupplementary) / SurrogateRange);
      units += static_cast<char16_t>(LowSurrogate + (codePoint - FirstSupplementary) % SurrogateRange);
    }
  }
  return units;
}

}  // namespace

Picker::Picker(std::string_view seed) : value(FnvOffsetBasis) {
  for (const char16_t unit : Utf16Units(seed)) {
    // A whole 16-bit unit goes in at once, not byte by byte, and the product wraps modulo 2^32.
    value = (value ^ unit) * FnvPrime;
  }
  if (value == 0) {
    value = ZeroSubstitute;
  }
}

int Picker::Next(int bound) {
  value ^= value << 13;
  value ^= value >> 17;
  value ^= value << 5;
  return static_cast<int>(bound == 0 ? value : value % static_cast<std::uint32_t>(bound));
}

}  // namespace Vusk::Core
