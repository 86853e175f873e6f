#include "rooms/weekly/weekly_store.hpp"

#include "base/date.hpp"

namespace Vusk::UI {

WeeklyStore::WeeklyStore(Files& /*fileSystem*/, const Log& /*warnings*/, std::string /*filePath*/) {
  // TODO
}

bool WeeklyStore::IsValidWeek(std::string_view week) {
  const auto date = Date::Parse(week);
  return date && date->Monday() == *date;
}

void WeeklyStore::Save() {
  // TODO
}

}  // namespace Vusk::UI
