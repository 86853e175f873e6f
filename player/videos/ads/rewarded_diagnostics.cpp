/*
 * Appends one line for each accepted step to a size-limited file, with the wall-clock time, the
 * time elapsed since construction, the stage and a number. Begin opens the log for writing and
 * names the attempt; until then Write drops what it is given. One lock covers the flag and the
 * file.
 */
#include "player/videos/ads/rewarded_diagnostics.hpp"

#include <utility>

#include <fmt/format.h>

#include "account/wire/rewarded.hpp"
#include "base/date.hpp"

namespace Vusk::Ads {
namespace {

constexpr std::size_t MaxStageLength = 96;
constexpr std::string_view StageCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-";

bool IsStageName(std::string_view text) {
  return !text.empty() && text.size() <= MaxStageLength &&
         text.find_first_not_of(StageCharacters) == std::string_view::npos;
}

/// With seven decimal places of a second.
std::string Timestamp(std::int64_t utcMillis) {
  std::string text = IsoTimestamp(utcMillis);
  // Inserts four zeros before the closing letter: "12.345Z" becomes "12.3450000Z". The precision
  // remains that of milliseconds.
  return text.insert(text.size() - 1, "0000");
}

}  // namespace

RewardedDiagnostics::RewardedDiagnostics(Files& disk, const Clock& time, std::string_view folder,
                                         std::string_view version)
    : files(disk),
      clock(time),
      file(JoinPath(folder, FileName)),
      appStage(fmt::format("app_{}", version)),
      startedAt(time.MonotonicSeconds()) {}

void RewardedDiagnostics::Begin(std::string_view purpose) {
  // Write takes the same lock again while it is held here, which is why the mutex is recursive.
  const std::scoped_lock lock(sync);
  // The flag must be set before the call, or Write would drop the version line. That line is
  // written once for each object, not for each attempt.
  if (!std::exchange(begun, true)) {
    Write(appStage);
  }
  Write(purpose == Networking::RewardedPurpose::Hint ? "begin_hint" : "begin_daily");
}

void RewardedDiagnostics::Write(std::string_view stage, std::int64_t value) {
  const std::scoped_lock lock(sync);
  if (!begun || !IsStageName(stage)) {
    return;
  }
  try {
    // The size is checked before appending, so the last line may carry the file slightly past the
    // limit.
    if (!files.Exists(file) || files.Length(file) < MaxBytes) {
      // Uses the monotonic clock, so a change of the device's time does not disturb the intervals.
      const auto elapsed = static_cast<std::int64_t>((clock.MonotonicSeconds() - startedAt) * MillisPerSecond);
      files.Append(file, fmt::format("{} elapsed_ms={} stage={} value={}\n", Timestamp(clock.UtcMillis()), elapsed,
                                     stage, value));
    }
  } catch (const FileError&) {  // NOLINT(bugprone-empty-catch): a lost line must not cost the player a reward.
  }
}

}  // namespace Vusk::Ads
