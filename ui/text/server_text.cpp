/*
 * Neutralises server text by replacement, and cuts names only after that.
 */
#include "ui/text/server_text.hpp"

#include "base/text.hpp"

namespace Vusk::UI {

std::string NeutralServerText(std::string_view text) {
  return ReplaceAll(ReplaceAll(WithoutBidiControls(text), "<", "‹"), ">", "›");
}

std::string ShortServerName(std::string_view name, std::size_t limit) {
  const std::string neutral = NeutralServerText(name);
  // The "…" takes one unit: a limit of 10 keeps 9. A limit of 0 means no cut.
  return Utf16Length(neutral) > limit && limit > 0 ? TruncateUtf16(neutral, limit - 1) + "…" : neutral;
}

}  // namespace Vusk::UI
