// Brings a save record that came from anywhere into the shape that the progress rules rely on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/progress/save_data.hpp"

namespace Vusk::Core {

class ContentCatalog;

/// Clamps counters, drops invalid entries, merges repeated ones and caps the lists.
void RepairSave(SaveData& data, const ContentCatalog& catalog);

/// Every distinct date on which the record says that a daily challenge was solved.
[[nodiscard]] std::vector<std::string> SolvedDailyDates(const SaveData& data);
/// The distinct valid dates in ascending order, at most the latest 366.
[[nodiscard]] std::vector<std::string> ValidDates(std::vector<std::string> dates);
[[nodiscard]] bool ValidTaskKey(std::string_view key);
/// Keeps the latest 200.
void CapRoomAwards(std::vector<std::string>& awards);

}  // namespace Vusk::Core
