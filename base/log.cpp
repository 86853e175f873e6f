#include "base/log.hpp"

#include <cstdio>

#include <fmt/format.h>

namespace Vusk {

void PrintToConsole(Severity severity, std::string_view message) {
  const char* prefix = severity == Severity::Error ? "error: " : severity == Severity::Warning ? "warning: " : "";
  std::FILE* stream = severity == Severity::Info ? stdout : stderr;
  // Not fmt::print, which throws when the console has gone away.
  const std::string line = fmt::format("{}{}\n", prefix, message);
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fflush(stream);
}

}  // namespace Vusk
