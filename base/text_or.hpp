// A stand-in for a message that may be empty.
#pragma once

#include <string>

namespace Vusk {

inline std::string TextOr(const std::string& text, const std::string& fallback) {
  return text.empty() ? fallback : text;
}

}  // namespace Vusk
