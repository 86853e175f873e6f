/*
 * Strips colour tags from a text and records the colour in force at each code point that remains.
 * A stack holds the open colours, so a closing tag brings back the one around it. For example,
 * "a<color=#FF0000>b</color>" gives "ab" with no colour for a and red for b.
 */
#include "platform/text/markup.hpp"

#include "base/text.hpp"

namespace Vusk {
namespace {

constexpr std::u32string_view OpeningStart = U"<color=#";
constexpr std::u32string_view Closing = U"</color>";
constexpr std::size_t ColorDigits = 6;
constexpr std::size_t OpeningLength = OpeningStart.size() + ColorDigits + 1;

std::optional<Color> OpenedColor(std::u32string_view text) {
  if (!text.starts_with(OpeningStart) || text.size() < OpeningLength || text[OpeningLength - 1] != U'>') {
    return std::nullopt;
  }
  return Color::Parse(EncodeUtf8(text.substr(OpeningStart.size(), ColorDigits)));
}

}  // namespace

MarkedText ParseMarkup(std::string_view text) {
  const std::u32string codePoints = DecodeUtf8(text);
  std::u32string plain;
  std::vector<std::optional<Color>> colors;
  // The bottom entry stands for the label's own colour. It is not popped, so back() is valid
  // throughout, and a closing tag without an opening one stays as text.
  std::vector<std::optional<Color>> open{std::nullopt};
  for (std::u32string_view rest = codePoints; !rest.empty();) {
    if (const std::optional<Color> color = OpenedColor(rest)) {
      open.push_back(color);
      rest.remove_prefix(OpeningLength);
    } else if (open.size() > 1 && rest.starts_with(Closing)) {
      open.pop_back();
      rest.remove_prefix(Closing.size());
    } else {
      plain += rest.front();
      colors.push_back(open.back());
      rest.remove_prefix(1);
    }
  }
  return {EncodeUtf8(plain), std::move(colors)};
}

}  // namespace Vusk
