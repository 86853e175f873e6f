// A log that keeps its warnings and errors for a test to look at.
#pragma once

#include <string>
#include <vector>

#include "base/log.hpp"

namespace Vusk::Testing {

class RecordedLog : public Log {
 public:
  RecordedLog() = default;
  RecordedLog(const RecordedLog&) = delete;
  RecordedLog& operator=(const RecordedLog&) = delete;

  std::vector<std::string> warnings;
  std::vector<std::string> errors;

 private:
  Subscription recording = Written.Subscribe([this](Severity severity, std::string_view message) {
    if (severity != Severity::Info) {
      (severity == Severity::Error ? errors : warnings).emplace_back(message);
    }
  });
};

}  // namespace Vusk::Testing
