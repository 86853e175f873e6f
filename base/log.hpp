// The log of one game or server. It prints nothing itself: the program subscribes a printer, a test a recorder.
#pragma once

#include <string_view>

#include "base/event.hpp"

namespace Vusk {

enum class Severity { Info, Warning, Error };

class Log {
 public:
  void Info(std::string_view message) const { Written(Severity::Info, message); }
  void Warning(std::string_view message) const { Written(Severity::Warning, message); }
  void Error(std::string_view message) const { Written(Severity::Error, message); }

  Event<Severity, std::string_view> Written;
};

/// A subscriber that prints information to standard output, and warnings and errors to standard error.
void PrintToConsole(Severity severity, std::string_view message);

}  // namespace Vusk
