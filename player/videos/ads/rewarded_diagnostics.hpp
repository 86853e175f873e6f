// A small log on the device of each step of showing a rewarded video. It holds no text but the names of steps.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "base/clock.hpp"
#include "base/files.hpp"

namespace Vusk::Ads {

/// Never throws, and may be written to from any thread.
class RewardedDiagnostics {
 public:
  static constexpr const char* FileName = "vusk-rewarded-diagnostics-v1.log";
  /// Once the file has reached this size, nothing more is added.
  static constexpr std::int64_t MaxBytes = 65536;

  RewardedDiagnostics(Files& disk, const Clock& time, std::string_view folder, std::string_view version);

  /// Marks the start of an attempt. Nothing is written before the first.
  void Begin(std::string_view purpose);
  /// Drops a stage that is not 1 to 96 Latin letters, digits, ".", "_" and "-".
  void Write(std::string_view stage, std::int64_t value = 0);

 private:
  Files& files;
  const Clock& clock;
  const std::string file;
  const std::string appStage;
  const double startedAt;
  std::recursive_mutex sync;
  bool begun = false;
};

}  // namespace Vusk::Ads
