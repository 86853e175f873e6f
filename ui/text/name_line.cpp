#include "ui/text/name_line.hpp"

#include "base/text.hpp"
#include "platform/widgets/text_label.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {
namespace {

/// The most of a name that a line is measured with: more than any place can show.
constexpr std::size_t MostNameCodePoints = 64;

/// The most of the name that keeps the line within `room` at `size`, measured with the label.
std::size_t KeptOfName(TextLabel& label, const NameLine& line, int size, float room) {
  const float scale = static_cast<float>(size) / static_cast<float>(label.FontSize());
  const auto fits = [&](std::size_t kept) {
    label.SetText(NameLineText(line, kept));
    return label.PreferredWidth() * scale <= room;
  };
  const std::size_t whole = CodePointCount(NeutralServerText(line.name));
  if (fits(whole)) {
    return whole;
  }
  // The widest start that fits; one letter stays whatever the room.
  std::size_t low = 1;
  std::size_t high = std::min(whole, MostNameCodePoints);
  while (low < high) {
    const std::size_t middle = (low + high + 1) / 2;
    if (fits(middle)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

}  // namespace

std::string NameLineText(const NameLine& line, std::size_t kept) {
  const std::string name = NeutralServerText(line.name);
  if (kept >= CodePointCount(name)) {
    return line.before + name + line.after;
  }
  return line.before + Trim(TruncateCodePoints(name, kept)) + "…" + line.after;
}

std::string FittedNameLineText(TextLabel& label, const NameLine& line, float room) {
  return NameLineText(line, KeptOfName(label, line, label.FontSize(), room));
}

TextLabel& FitNameLine(TextLabel& label, const NameLine& line, int smallest, float room) {
  const int largest = label.FontSize();
  smallest = std::min(smallest, largest);
  label.SetWrap(false).SetBestFit(smallest, largest);
  label.SetText(NameLineText(line, KeptOfName(label, line, smallest, room)));
  return label;
}

TextLabel& FitNameLines(TextLabel& label, const std::vector<NameLine>& lines, float room) {
  std::vector<std::string> texts;
  for (const NameLine& line : lines) {
    texts.push_back(line.name.empty() ? line.before + line.after : FittedNameLineText(label, line, room));
  }
  label.SetText(Join(texts, "\n"));
  return label;
}

}  // namespace Vusk::UI
