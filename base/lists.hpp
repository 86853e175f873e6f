// Look-ups in small lists.
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <set>
#include <string_view>

namespace Vusk {

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

inline bool IsOneOf(std::string_view value, std::initializer_list<std::string_view> choices) {
  return Contains(choices, value);
}

/// The first entry that satisfies the predicate, or null.
template <class List, class Predicate>
auto* FindIf(List& list, Predicate predicate) {
  const auto found = std::find_if(list.begin(), list.end(), predicate);
  return found == list.end() ? nullptr : &*found;
}

/// The first entry whose member equals the value, or null: `FindBy(chips, &Chip::id, 3)`.
template <class List, class Member, class Value>
auto* FindBy(List& list, Member member, const Value& value) {
  return FindIf(list, [&](const auto& entry) { return entry.*member == value; });
}

/// Whether no two entries have the same key: `AllDistinct(chips, &Chip::id)`.
template <class List, class Key = std::identity>
bool AllDistinct(const List& list, Key key = {}) {
  std::set<std::remove_cvref_t<std::invoke_result_t<Key, decltype(*list.begin())>>> seen;
  return std::ranges::all_of(list, [&](const auto& entry) { return seen.insert(std::invoke(key, entry)).second; });
}

/// The size as the int that rules and records count in.
template <class List>
int Count(const List& list) {
  return static_cast<int>(list.size());
}

}  // namespace Vusk
