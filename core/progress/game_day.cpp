// The one day that the whole game counts by, and the one form in which dates are written.
#include <stdexcept>

#include "base/date.hpp"
#include "core/progress/progress_store.hpp"

namespace Vusk::Core {

std::string ProgressStore::MoscowDate(std::int64_t utcMillis) {
  return GameTime(utcMillis).date.Iso();
}

bool ProgressStore::IsISODate(std::string_view text) {
  return Date::Parse(text).has_value();
}

void ProgressStore::RequireDailyDate(std::string_view date) {
  if (!IsISODate(date)) {
    throw std::invalid_argument("Invalid daily date");
  }
}

}  // namespace Vusk::Core
