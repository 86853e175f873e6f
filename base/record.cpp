/*
 * Splits field lists into JSON keys, one call per field, in order.
 */
#include "base/record.hpp"

#include <algorithm>

namespace Vusk::RecordDetail {

std::string_view TakeKey(std::string_view& fieldList) {
  const std::size_t comma = std::min(fieldList.find(','), fieldList.size());
  const std::string_view name = fieldList.substr(0, comma);
  fieldList.remove_prefix(std::min(comma + 1, fieldList.size()));
  const std::size_t first = name.find_first_not_of(' ');
  // Drops surrounding spaces and trailing underscores: ` class_` gives `class`. A name must
  // remain.
  return name.substr(first, name.find_last_not_of(" _") + 1 - first);
}

}  // namespace Vusk::RecordDetail
