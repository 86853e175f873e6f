#include "ui/text/server_text.hpp"

#include "base/text.hpp"

namespace Vusk::UI {

std::string NeutralServerText(std::string_view text) {
  return ReplaceAll(ReplaceAll(text, "<", "‹"), ">", "›");
}

}  // namespace Vusk::UI
