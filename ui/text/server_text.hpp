// Text that the server sent, made neutral before it is shown.
#pragma once

#include <string>
#include <string_view>

namespace Vusk::UI {

/// Shown with rich text off: "<" and ">" become "‹" and "›", so no markup of the sender's takes effect.
std::string NeutralServerText(std::string_view text);

}  // namespace Vusk::UI
