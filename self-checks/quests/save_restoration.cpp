// Proves that a suite has left the save as it found it, and says where it has not.
#include <fmt/format.h>

#include "base/record.hpp"
#include "base/text.hpp"
#include "core/progress/progress_store.hpp"
#include "platform/host/host.hpp"
#include "self-checks/harness/isolation.hpp"
#include "self-checks/quests/quest_reward_validation.hpp"
#include "self-checks/quests/reward_rules.hpp"

namespace Vusk::QA::QuestRewardValidation {
namespace {

// The limit for the file. Every call tests it on entry and adds at most one line of its own, so
// the list never exceeds it.
constexpr std::size_t MaxListed = 64;
// The exception's text gets a shorter extract of the same list.
constexpr std::size_t MaxInMessage = 12;

/// Adds a line for each value that differs, in the order of the records' fields.
template <class T>
void SaveDifferences(const T& before, const T& after, const std::string& path, std::vector<std::string>& changed) {
  if (changed.size() >= MaxListed) {
    return;
  }
  if constexpr (RecordDetail::IsOptional<T>) {
    if (before && after) {
      SaveDifferences(*before, *after, path, changed);
    } else if (before || after) {
      changed.push_back(path + " (null/value)");
    }
  } else if constexpr (Record<T>) {
    // Both records have the same type, so the two visits yield the same fields in the same order.
    // TakeKey takes one name off the keys for each pair, and the fold runs from left to right,
    // which keeps names and values together.
    before.VisitFields([&](std::string_view keys, const auto&... old) {
      after.VisitFields([&](std::string_view /*sameKeys*/, const auto&... now) {
        (SaveDifferences(old, now, fmt::format("{}.{}", path, RecordDetail::TakeKey(keys)), changed), ...);
      });
    });
  } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
    if (before != after) {
      changed.push_back(fmt::format("{}: {} -> {}", path, before, after));
    }
  } else {
    // Sizes first, then the shared part: with 2 and 3 elements this gives a line such as
    // path.Count: 2 -> 3 and compares only indices 0 and 1.
    SaveDifferences(before.size(), after.size(), path + ".Count", changed);
    for (std::size_t index = 0; index < std::min(before.size(), after.size()); ++index) {
      SaveDifferences(before[index], after[index], fmt::format("{}[{}]", path, index), changed);
    }
  }
}

}  // namespace

void AssertIsolatedSaveRestored(const Host& host, const Core::ProgressStore& progress, const std::string& expected,
                                const std::string& destination, const std::string& prefix) {
  if (ToJson(progress.Data()) == expected) {
    return;
  }
  // Values of the save go into a file below, so this must be the isolated one.
  const std::optional<std::string> isolated = IsolatedSave(host);
  Require(isolated && SamePath(*isolated, progress.SavePath()),
          "restore diagnostics require the explicit isolated save");

  std::vector<std::string> changed;
  // Should the expected text not parse, the comparison runs against a default save.
  SaveDifferences(FromJson<Core::SaveData>(expected).value_or(Core::SaveData()), progress.Data(), "SaveData", changed);
  // Written before the list is cut and before Require throws.
  WriteDurably(host.files, JoinPath(destination, prefix + "-save-restore-diff.txt"), Join(changed, "\n"));

  changed.resize(std::min(changed.size(), MaxInMessage));
  Require(false, "isolated save restoration differs: " + Join(changed, ", "));
}

}  // namespace Vusk::QA::QuestRewardValidation
