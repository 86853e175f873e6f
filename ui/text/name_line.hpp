// A player's name on one line of a label, whatever its length and letters.
#pragma once

#include <string>
#include <vector>

namespace Vusk {
class TextLabel;
}  // namespace Vusk

namespace Vusk::UI {

/// A line that holds a name, with the text before and after it, which stays whole.
struct NameLine {
  std::string before;
  /// As the server sent it: it is shown neutral.
  std::string name;
  std::string after;
};

/// The line, with the name cut to its first `kept` code points and "…" where that is fewer than it has.
std::string NameLineText(const NameLine& line, std::size_t kept);

/// The line as it stays on one line of `room` units at the label's present size: the name loses its end to "…"
/// where it must. For a line that goes on after it within a label that wraps at spaces.
std::string FittedNameLineText(TextLabel& label, const NameLine& line, float room);

/// Shows the line on one line of `room` units: at the label's size, or smaller down to `smallest`, where it must be;
/// where even that is too wide, the name loses its end to "…". A name is never broken over two lines.
TextLabel& FitNameLine(TextLabel& label, const NameLine& line, int smallest, float room);

/// Lines of a label that wraps, each shown whole within `room` at the label's size: a line with a name cuts the name
/// as `FitNameLine` does rather than break it; a line without one (an empty name) wraps as usual.
TextLabel& FitNameLines(TextLabel& label, const std::vector<NameLine>& lines, float room);

}  // namespace Vusk::UI
