// Text that the server sent, made neutral before it is shown.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Vusk::UI {

/// Shown with rich text off: "<" and ">" become "‹" and "›", so no markup of the sender's takes effect, and the marks
/// that would turn the text around are taken out.
std::string NeutralServerText(std::string_view text);
/// A name from the server, neutral and ending in "…" where it is longer than the limit in UTF-16 units, for a line
/// that must stay whole.
std::string ShortServerName(std::string_view name, std::size_t limit);

}  // namespace Vusk::UI
